#pragma once

#include "reports/charts/ConstrucaoDoGrafico.h"
#include "reports/charts/CrescimentoDaMembresia.h"
#include "reports/charts/DesenhoDoGrafico.h"
#include "reports/charts/FiltrosDoGrafico.h"
#include "reports/charts/TiposDeGrafico.h"

#include <QDialog>

#include <functional>
#include <optional>

class ClipboardService;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TfrmCrescMembresia;
class TMainSettings;
class TSessao;

// The chart window: the list of chart kinds, the parameter page with the
// filters the kinds share, the drawn chart and the toolbars that copy,
// print, resize, page and retitle it. One window per call, modal.
class TfrmGrafico : public QDialog
{
    Q_OBJECT

public:
    struct Contexto
    {
        TSessao &sessao;
        const TMainSettings &settings;
        TfrmCrescMembresia &crescimento;
        ClipboardService &clipboard;
        QString tituloDaAplicacao;
        // How a dialog is shown modally (tests answer it in place).
        std::function<int(QDialog &)> executor;
        std::function<void()> abreAjuda;
    };

    explicit TfrmGrafico(Contexto contexto, QWidget *parent = nullptr);
    ~TfrmGrafico() override;

    void SetTipoGrafico(quint8 tipo) { m_tipo = tipo; }
    void SetTituloGrafico(const QString &titulo) { m_titulo = titulo; }
    quint8 TipoGrafico() const { return m_tipo; }
    // Shows the window's state for the current kind (also after a change of kind).
    void FormShow();

    // "Visualiza": draws the current kind with the page's choices; false
    // when a check refused or the statement failed.
    bool Visualiza();

    // The toolbar.
    void Copia();
    void Imprime();
    void Imprime(QPrinter &impressora);
    void MudaTamanho(int dLargura, int dAltura);
    void MudaOutros(bool juntar, int percentual);
    void MudaProfundidade(bool tresD, int percentual);
    void MudaLegenda(bool visivel, Qt::Alignment lado);
    void MudaPagina(int pagina);
    void PerguntaBarrasPorPagina();
    void GiraTorta();
    void AplicaNovoTitulo(const QString &titulo);
    void Zoom();

    // What is drawn now (null before the first drawing).
    QChart *GraficoAtual() const;
    QChartView *Visao() const { return m_view; }
    const QVector<PontoDoGrafico> &Pontos() const { return m_pontos; }
    int Pagina() const { return m_pagina; }
    int Paginas() const;
    QString TituloDesenhado() const { return m_opcoes.titulo; }
    // The page's choices as the builders read them.
    FiltrosDoGrafico Filtros() const;

private:
    void criaBarras();
    void criaParametros();
    QGroupBox *criaVinculos();
    QGroupBox *criaCongregacao();
    // A month and a year in a titled frame, named "Mês QUANDO" and "Ano QUANDO" for screen readers.
    QGroupBox *criaPeriodo(const QString &titulo, const QString &quando, QSpinBox *&mes, QSpinBox *&ano, int mesInicial,
                           int anoInicial);
    QComboBox *criaLista(const QString &nome);
    void preencheLista(QComboBox *lista, const QString &sql, const QVariantMap &params = {});
    void habilitaParaOTipo();
    void mudaTipo(const QString &titulo);
    void marcaCongregacao(int caixa, bool marcada);
    void mostraCongregacao();
    bool desenha();
    bool temGrafico() const { return m_estilo.has_value(); }
    bool semGrafico(const QString &mensagem);
    void redesenha();
    void atualizaPaginas();
    void recusa(const ConstrucaoDoGrafico &c);
    void moveGraficoPara(int aba);
    void ajustaAoPainel();
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    Contexto m_contexto;
    quint8 m_tipo = 0;
    QString m_titulo;
    FiltrosDoGrafico::Congregacao m_congrega;
    CrescimentoDaMembresia::Opcoes m_opcoesCrescimento{false, false, false, false, false, false};

    // What was drawn, kept to draw again with new options.
    std::optional<EstiloDeGrafico> m_estilo;
    QVector<PontoDoGrafico> m_pontos;
    CrescimentoDaMembresia::Series m_crescimento;
    DesenhoDoGrafico::Opcoes m_opcoes;
    int m_pagina = 1;
    bool m_ajustado = true;

    QComboBox *m_tipos = nullptr;
    QCheckBox *m_chk3D = nullptr, *m_chkOutros = nullptr;
    QSpinBox *m_edt3D = nullptr, *m_edtOutros = nullptr;
    QLabel *m_pnlPagina = nullptr;
    QToolButton *m_primeira = nullptr, *m_anterior = nullptr, *m_proxima = nullptr, *m_ultima = nullptr;
    QToolButton *m_legenda = nullptr, *m_gira = nullptr;
    QLineEdit *m_novoTitulo = nullptr;
    QTabWidget *m_paginas = nullptr;
    QWidget *m_pnlGrafico = nullptr;
    QChartView *m_view = nullptr;
    QToolButton *m_zoom = nullptr;
    QGroupBox *m_vinculos = nullptr, *m_congregacao = nullptr, *m_inicial = nullptr, *m_final = nullptr;
    QHash<QString, QCheckBox *> m_caixasDeVinculo;
    QCheckBox *m_ativo = nullptr, *m_inativo = nullptr;
    QList<QCheckBox *> m_caixasDeCongregacao;
    QSpinBox *m_mesInicial = nullptr, *m_anoInicial = nullptr, *m_mesFinal = nullptr, *m_anoFinal = nullptr;
    QLabel *m_lblEquipe = nullptr, *m_lblQualificacao = nullptr, *m_lblInformacao = nullptr, *m_lblPJ = nullptr;
    QComboBox *m_equipe = nullptr, *m_igreja = nullptr, *m_qualificacao = nullptr, *m_informacao = nullptr,
              *m_pessoaJuridica = nullptr;
};
