#pragma once

#include <QHash>
#include <QWidget>

class CaixaDePessoa;
class JetConnection;
class MessageService;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QuadroDiasEvento;
class RecordStateProtocol;
class TdmProgramacao;
class TfraRTFQuorvelle;
class TSessao;

// The "Evento" page: the event's general information and, on its
// "Programação" tab, the order of service and the paths of its two
// documents, and the event's day rows. Its boxes show the events data module's record and write what
// the user types back into it; they are read-only while the record is browsed.
class PaginaEvento : public QWidget
{
    Q_OBJECT

public:
    PaginaEvento(TdmProgramacao &dm, TSessao &sessao, RecordStateProtocol &estado, QWidget *parent = nullptr);

    // Loads the record into the boxes; `legendaDoNo` gives the documents' captions.
    void Mostra(const QString &legendaDoNo);
    void focaCampo(const QString &campo);
    TfraRTFQuorvelle *OrdemDeCulto() const { return m_liturgia; }
    QTabWidget *Abas() const { return m_abas; }
    QuadroDiasEvento *Dias() const { return m_dias; }

private:
    QWidget *criaInformacoes();
    QWidget *criaProgramacao(TSessao &sessao, RecordStateProtocol &estado);
    QLineEdit *texto(QWidget *pai, const QString &nome, const QString &campo);
    QCheckBox *marca(QWidget *pai, const QString &nome, const QString &caption, const QString &campo);
    QDateTimeEdit *periodo(QWidget *pai, const QString &nome, const QString &campo);
    QLineEdit *caminho(QWidget *pai, const QString &nome, const QString &campo, QWidget *botao);
    QWidget *criaResponsavel(QWidget *pai);
    QComboBox *lista(QWidget *pai, const QString &nome, const QString &campo);
    // A list box written to its field when the user picks an item.
    QComboBox *liga(QComboBox *c, const QString &nome, const QString &campo);
    void carregaTipos();
    void carregaListas();
    void trocaLista(const QString &campo, const QVariant &valor);
    void habilita();
    void legendas(const QString &legendaDoNo);
    void escolheArquivo(const QString &campo);

    TdmProgramacao &m_dm;
    JetConnection &m_db;
    MessageService &m_mensagens;
    QTabWidget *m_abas = nullptr;
    QComboBox *m_tipo = nullptr;
    QPlainTextEdit *m_obs = nullptr;
    TfraRTFQuorvelle *m_liturgia = nullptr;
    QuadroDiasEvento *m_dias = nullptr;
    QLabel *m_lblArquivo1 = nullptr, *m_lblArquivo2 = nullptr;
    QList<QWidget *> m_botoes;
    QHash<QWidget *, QString> m_campos;  // each bound box and its field
    QHash<QComboBox *, QString> m_listas; // each list and the code field it sets
    QComboBox *m_local = nullptr, *m_projeto = nullptr;
    // A team or any person of the church: read when the user opens the list.
    CaixaDePessoa *m_responsavel = nullptr;
    QRadioButton *m_equipe = nullptr, *m_pessoa = nullptr;
    QString m_legendaDoNo;
    bool m_carregando = false;
};
