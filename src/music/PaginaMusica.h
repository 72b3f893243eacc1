#pragma once

#include "music/FiltroDeEstilos.h"
#include "music/dtmMusicas.h"

#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class AcoesMusica;
class CampoDaMusica;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TdmHinarios;
class TfraDBRTFQuorvelle;
class TSessao;
class TfrmFiltragemDeEstilos;

// The song page: the song's head (title, complement, performer, kind,
// hymnal and number) and its tabs "Letra", "Música", "Copyright",
// "Histórico", "Base bíblica" and "Observações" with every column of the
// song. It shows the record the song actions hold and writes what is typed
// back into it; what a user may not change of an imported song stays
// read-only, and the authorship and usage lines change only while the song
// is edited and never on an imported song.
class PaginaMusica : public QWidget
{
    Q_OBJECT

public:
    using Musica = TdmMusicas::Musica;

    PaginaMusica(AcoesMusica &acoes, TdmMusicas &dm, TdmHinarios &hinarios, TSessao &sessao,
                 QWidget *parent = nullptr);
    ~PaginaMusica() override;

    // Fills the controls from the record and sets what may be edited.
    void Mostra();
    QTabWidget *Abas() const { return m_abas; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Grupo { A, B, C };

    QWidget *criaCabeca();
    QWidget *criaLetra();
    QWidget *criaMusica();
    QWidget *criaHistorico();
    QWidget *criaBaseBiblica();
    QWidget *criaObservacoes();
    QWidget *criaEstilo(QWidget *pai);
    static QWidget *fileira(QWidget *pai, const QList<QWidget *> &controles);
    QPushButton *botao(const char *nome, const QString &dica, QWidget *pai);
    QWidget *autoria(QWidget *pai, QString Musica::*campo, const QString &tipo, QPlainTextEdit *&caixa,
                     QPushButton *&botao);
    QLineEdit *texto(Grupo g, QString Musica::*campo, int largura, QWidget *pai);
    QLineEdit *numero(Grupo g, QVariant Musica::*campo, QWidget *pai);
    QPlainTextEdit *memo(Grupo g, QString Musica::*campo, QWidget *pai);
    QComboBox *lista(Grupo g, QString Musica::*campo, QWidget *pai);
    QComboBox *codigos(Grupo g, QVariant Musica::*campo, QWidget *pai);
    TfraDBRTFQuorvelle *quadro(QString Musica::*campo, const QString &legenda, const char *nome, QWidget *pai);
    void editavel(Grupo g, std::function<void(bool)> aplica);
    bool editando() const;
    Musica &m() const;

    void preencheListas();
    void kindChanged();
    void hinarioEscolhido();
    void tonalModalMudou(bool escrevendo);
    void andamentoDigitado();
    void classeEscolhida();
    void abreTabelaBasica(const QString &tabela, const QString &campo, const QString &titulo);
    void abreLinhas(const QString &tipo);
    void leEstilos();
    void filtraEstilos();

    AcoesMusica &m_acoes;
    TdmMusicas &m_dm;
    TdmHinarios &m_hinarios;
    TSessao &m_sessao;
    bool m_mostrando = false;
    QTabWidget *m_abas = nullptr;
    // What Mostra does for each control, and what it may edit in each group.
    QVector<std::function<void()>> m_mostradores;
    QVector<std::pair<Grupo, std::function<void(bool)>>> m_editaveis;
    QVector<CampoDaMusica *> m_campos;
    QVector<TfraDBRTFQuorvelle *> m_quadros;
    QComboBox *m_tipo = nullptr;
    QComboBox *m_hinario = nullptr;
    QLineEdit *m_numero = nullptr;
    QComboBox *m_executor = nullptr;
    QComboBox *m_metrica = nullptr;
    QComboBox *m_tonalModal = nullptr;
    QComboBox *m_maiorMenor = nullptr;
    QComboBox *m_modo = nullptr;
    QLineEdit *m_andamento = nullptr;
    QComboBox *m_classe = nullptr;
    QComboBox *m_compasso = nullptr;
    QComboBox *m_compasso2 = nullptr;
    QComboBox *m_forma = nullptr;
    QComboBox *m_estilo = nullptr;
    QComboBox *m_grau = nullptr;
    QComboBox *m_livro = nullptr;
    QLineEdit *m_fonteLetra = nullptr;
    QPlainTextEdit *m_autoriaLetra = nullptr;
    QPlainTextEdit *m_autoriaMusica = nullptr;
    QPlainTextEdit *m_uso = nullptr;
    QPushButton *m_btnAutoriaLetra = nullptr;
    QPushButton *m_btnAutoriaMusica = nullptr;
    QPushButton *m_btnUso = nullptr;
    QPushButton *m_btnFiltra = nullptr;
    QVector<QComboBox *> m_alturas;  // the four key and range lists the Delete key clears
    // One filter and its window for the whole run: the boxes keep their state.
    FiltroDeEstilos m_filtro;
    std::unique_ptr<TfrmFiltragemDeEstilos> m_filtragem;
};
