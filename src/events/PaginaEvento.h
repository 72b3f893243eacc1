#pragma once

#include <QHash>
#include <QWidget>

class JetConnection;
class MessageService;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TdmProgramacao;
class TfraRTFQuorvelle;

// The "Evento" page: the event's general information and, on its
// "Programação" tab, the order of service and the paths of its two
// documents. Its boxes show the events data module's record and write what
// the user types back into it; they are read-only while the record is browsed.
class PaginaEvento : public QWidget
{
    Q_OBJECT

public:
    PaginaEvento(TdmProgramacao &dm, JetConnection &db, MessageService &mensagens, QWidget *parent = nullptr);

    // Loads the record into the boxes; `legendaDoNo` gives the documents' captions.
    void Mostra(const QString &legendaDoNo);
    void focaCampo(const QString &campo);
    TfraRTFQuorvelle *OrdemDeCulto() const { return m_liturgia; }
    QTabWidget *Abas() const { return m_abas; }

private:
    QWidget *criaInformacoes();
    QWidget *criaProgramacao();
    QLineEdit *texto(QWidget *pai, const QString &nome, const QString &campo);
    QCheckBox *marca(QWidget *pai, const QString &nome, const QString &caption, const QString &campo);
    QDateTimeEdit *periodo(QWidget *pai, const QString &nome, const QString &campo);
    QLineEdit *caminho(QWidget *pai, const QString &nome, const QString &campo, QWidget *botao);
    void carregaTipos();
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
    QLabel *m_lblArquivo1 = nullptr, *m_lblArquivo2 = nullptr;
    QList<QWidget *> m_botoes;
    QHash<QWidget *, QString> m_campos;  // each bound box and its field
    QString m_legendaDoNo;
    bool m_carregando = false;
};
