#pragma once

#include "reports/CriteriosDePessoas.h"
#include "reports/CriteriosDeTarefa.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <functional>
#include <tuple>

class MessageService;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class QSpinBox;
class RamosDeRelatorio;
class TfraParametro;
class TfraTipoParticipante;
class TMainSettings;
class TSessao;
struct ParametrosDosRelatorios;

// The report-parameter window: one sheet on which each launch stacks the
// filters of its report kind (the others wait on hidden sheets), each choice
// copied at once to the report parameters; "OK" runs the dispatcher: the
// common prologue, the kind's branch under a guard that restores the cursor
// and tells the user of a failure, the form staying open after a report.
class TfrmRelatParamVertical : public QDialog
{
    Q_OBJECT

public:
    struct Contexto
    {
        TSessao &sessao;
        ParametrosDosRelatorios &parametros;
        const RamosDeRelatorio &ramos;
        QString tituloDoPrograma;
        std::function<void()> ajuda; // F1
        const TMainSettings *settings = nullptr; // the configured words; defaults without
        // The saved filters ("FiltragemPessoas.ini" in the program folder); none without.
        QString arquivoDeFiltros = QString();
        // A cancel of the people filter (kind 54).
        std::function<void()> cancelouFiltragemDePessoas = {};
    };

    TfrmRelatParamVertical(const Contexto &contexto, QWidget *parent = nullptr);
    ~TfrmRelatParamVertical() override;

    // The sheet's caption (the report's title) for the next show.
    void SetTitulo(const QString &titulo);
    // Kind 56 on the event page: the event is the page's, its frame is not offered.
    void SetNaPaginaDoEvento(bool naPagina) { m_naPaginaDoEvento = naPagina; }
    // Lays the window out for the kind in TipoRelatChamado; every show starts
    // from the parked controls and the reset parameters.
    void FormShow();
    // FormShow, then modal.
    int Mostra();
    // "OK" (and the hidden "SQL"): the dispatcher.
    void btnOKClick();

    // What the branches use.
    TSessao &Sessao() const { return m_ctx.sessao; }
    MessageService &Mensagens() const;
    ParametrosDosRelatorios &Parametros() const { return m_ctx.parametros; }
    TfraParametro *Frame(const QString &nome) const;
    TfraParametro *fraParamParticipante() const { return Frame(QStringLiteral("fraParamParticipante")); }
    TfraParametro *fraParamTipoEvento() const { return Frame(QStringLiteral("fraParamTipoEvento")); }
    TfraParametro *fraParamEvento() const { return Frame(QStringLiteral("fraParamEvento")); }
    TfraParametro *fraParamGrupoRecurso() const { return Frame(QStringLiteral("fraParamGrupoRecurso")); }
    TfraParametro *fraParamTipoRecurso() const { return Frame(QStringLiteral("fraParamTipoRecurso")); }
    TfraParametro *fraParamRecTec() const { return Frame(QStringLiteral("fraParamRecTec")); }
    TfraParametro *fraParamTipoTarefa() const { return Frame(QStringLiteral("fraParamTipoTarefa")); }
    TfraParametro *fraParamGrupoTarefa() const { return Frame(QStringLiteral("fraParamGrupoTarefa")); }
    TfraParametro *fraParamEquipe() const { return Frame(QStringLiteral("fraParamEquipe")); }
    TfraParametro *fraParamEquipeInicial() const { return Frame(QStringLiteral("fraParamEquipeInicial")); }
    TfraParametro *fraParametroTiposFuncao() const { return Frame(QStringLiteral("fraParametroTiposFuncao")); }
    TfraParametro *fraParamFuncao() const { return Frame(QStringLiteral("fraParamFuncao")); }
    TfraParametro *fraParamMusica() const { return Frame(QStringLiteral("fraParamMusica")); }
    TfraParametro *fraParamTema() const { return Frame(QStringLiteral("fraParamTema")); }
    TfraParametro *fraParamTipoHistorico() const { return Frame(QStringLiteral("fraParamTipoHistorico")); }
    TfraTipoParticipante *grpbxTipoParticipante() const { return m_painel; }
    QCheckBox *chkIncluiEquipesFilhas() const { return m_incluiFilhas; }
    QCheckBox *chkPessoasSemFuncao() const { return m_semFuncao; }
    QCheckBox *chkPessoasComFuncao() const { return m_comFuncao; }
    QWidget *tsParametros() const { return m_tsParametros; }
    QCheckBox *chkFiltraPeriodo() const { return m_chkFiltraPeriodo; }
    QDateEdit *dtpckDataInicial() const { return m_inicio; }
    QDateEdit *dtpckDataFinal() const { return m_fim; }
    // Whether a control (by name) stands on the visible sheet now.
    bool NaFolha(const QString &controle) const;
    QStringList ControlesNaFolha() const;
    // The height the sheet needs: 40, the height of every frame and group
    // box on it, and 5 (the free check boxes stand over their frame).
    int AlturaNecessaria() const;
    QTabWidget *pcParametros() const { return m_paginas; }
    QPushButton *btnOK() const { return m_ok; }

    // " Ordenar por " of the task lists: 0 "Status", 1 "Início previsto", 2 "Prioridade".
    int OrdemTarefa() const;
    // The resource states ticked: "S" out of use / needs care, "N" in use / perfect.
    const QString &EstadosDoRecurso() const { return m_estadosDoRecurso; }
    const QString &Manutencao() const { return m_manutencao; }
    // The task filter's choices of the frames on the sheet.
    CriteriosDeTarefa CriteriosEscolhidos() const;
    // The people criteria: the panel's, the person frame's and the team frames'.
    CriteriosDePessoas CriteriosDePessoasEscolhidos() const;
    // The team-type letters of the ticked boxes (M, L, D, ...).
    const QString &TiposEquipe() const { return m_tiposEquipe; }
    const QString &TiposMusica() const { return m_tiposMusica; }

    // Every frame on the sheet hands its choice over again: its flag, and its
    // code (-9999 without a choice); an unticked frame loses its choice.
    void EntregaFiltros();
    // With no row (the branch's count after its record filter) the user is
    // told and nothing is printed; otherwise `imprime` previews the report.
    bool TestaNumRegRelatorio(int registros, const std::function<void()> &imprime);
    // What the user is told of a report without rows.
    static const QString &MensagemSemRegistros();
    // A ticked frame without a value: the user is told, its list drops down.
    bool ParametroAtivoEstaNulo(TfraParametro &frame);
    // The reports of one event without one chosen: the user is told and the
    // event frame is ticked and opened.
    bool FaltaEvento();
    // Kinds that are filters, not reports, close the window when they end.
    void Fecha() { accept(); }

    // "Cancela": the people filter's own rule, then the window closes.
    void btnCancelaClick();
    void reject() override;
    // The saved filters written and read back (after every run, at every show).
    void SalvaConfigParticipantes();
    void RecuperaConfigParticipantes();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *folha(const QString &nome);
    TfraParametro *frame(const QString &nome, const QString &rotulo, const QString &folha, const QString &sql,
                         std::function<QString(const QVariantMap &)> texto = {},
                         const QString &chave = QStringLiteral("Codigo"));
    QGroupBox *grupo(const QString &nome, const QString &titulo, const QString &folha);
    QCheckBox *caixa(QGroupBox *grupo, const QString &nome, const QString &texto, bool marcada);
    QGroupBox *grupoDeCaixas(const QString &nome, const QString &titulo, const QString &folha,
                             const QList<std::tuple<const char *, QString, bool>> &caixas);
    QGroupBox *grupoDeRadios(const QString &nome, const QString &titulo, const QString &folha,
                             const QList<std::pair<const char *, QString>> &radios, int marcado);
    QSpinBox *numero(QGroupBox *g, const char *nome, const QString &rotulo, int de, int ate, int valor);
    void criaPessoas();
    void criaListasDePessoas();
    void criaComplementos();
    void criaEquipes();
    void criaTiposEquipe();
    void criaFuncoesEMusicas();
    void criaCelulas();
    void criaEventos();
    void criaRecursos();
    void criaTarefas();
    void criaPeriodo();
    void ligaTiposDeEvento();
    void ligaRecursos();
    void ligaPessoa();
    void ligaEquipe();
    void ligaFamilia(TfraParametro *f, bool *flag, int *codigo, QString *texto = nullptr);
    bool restricaoDaEquipe(const QVariantMap &linha) const;
    QVector<QVariantMap> leParticipantes() const;
    void limpaFiltrosDaFolha();
    void colocaComplementos();
    void preencheComplemento(QComboBox *combo, const QString &tipo, const QString &coluna);
    void mostraOpcoesDeEquipe(bool mostra);
    QList<int> equipesAbaixo(int equipe) const;
    void par(QCheckBox *a, QCheckBox *b, const std::function<void()> &depois);
    void InicializaPageControl();
    void ajustaAltura();
    void colocaControlesDoTipo();
    bool restricaoDoEvento(const QVariantMap &linha) const;
    bool restricaoDoRecurso(const QVariantMap &linha) const;
    void periodoMudou();
    void entrega(TfraParametro *frame);
    QString letras(const QList<QPair<QCheckBox *, QChar>> &caixas) const;

    Contexto m_ctx;
    QTabWidget *m_paginas = nullptr;
    QWidget *m_tsParametros = nullptr;
    QVBoxLayout *m_pilha = nullptr;
    QHash<QString, QWidget *> m_folhas;     // the hidden sheets
    QHash<QString, QWidget *> m_controles;  // every control, by name
    QHash<QString, QString> m_folhaDe;      // the sheet each control is parked on
    struct Entrega
    {
        bool *flag;  // none for the event frame
        int *codigo;
        QString *texto = nullptr; // the frames keyed by their text
    };
    QHash<const TfraParametro *, Entrega> m_entregas; // what each frame writes
    QPushButton *m_ok = nullptr;
    QCheckBox *m_chkFiltraPeriodo = nullptr;
    QDateEdit *m_inicio = nullptr;
    QDateEdit *m_fim = nullptr;
    QRadioButton *m_ordemStatus = nullptr, *m_ordemInicio = nullptr, *m_ordemPrioridade = nullptr;
    QCheckBox *m_foraDeUso = nullptr, *m_emUso = nullptr, *m_perfeito = nullptr, *m_manutencaoCx = nullptr;
    QCheckBox *m_lidas = nullptr, *m_naoLidas = nullptr;
    TfraTipoParticipante *m_painel = nullptr;
    QCheckBox *m_incluiFilhas = nullptr, *m_semFuncao = nullptr, *m_comFuncao = nullptr;
    QList<QPair<QCheckBox *, QChar>> m_caixasTipoEquipe, m_caixasTipoMusica;
    QString m_tiposEquipe, m_tiposMusica = QStringLiteral("CHO");
    QGroupBox *m_complemento[2] = {nullptr, nullptr};
    QComboBox *m_textoComplemento[2] = {nullptr, nullptr};
    bool m_limpandoFiltros = false;
    bool m_restaurando = false;
    QList<QPair<QCheckBox *, QChar>> m_status, m_prioridades;
    QString m_estadosDoRecurso = QStringLiteral("SN");
    QString m_manutencao = QStringLiteral("SN");
    QString m_titulo;
    bool m_naPaginaDoEvento = false;
};
