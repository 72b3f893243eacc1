#pragma once

#include <QHash>
#include <QWidget>

class MessageService;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QTimeEdit;
class TdmProgramacao;
class TfraRTFQuorvelle;

// The "TipoDeEvento" page: the type's name, the captions of its events'
// texts, its default time, duration and weekday, and the template of its
// events' order of service, beside its standard tasks.
class PaginaTipoEvento : public QWidget
{
    Q_OBJECT

public:
    PaginaTipoEvento(TdmProgramacao &dm, MessageService &mensagens, QWidget *parent = nullptr);

    void Mostra();
    void focaCampo(const QString &campo);
    TfraRTFQuorvelle *Modelo() const { return m_modelo; }
    QTabWidget *Abas() const { return m_abas; }

private:
    QLineEdit *texto(QWidget *pai, const QString &nome, const QString &campo);
    void habilita();

    TdmProgramacao &m_dm;
    QTimeEdit *m_horario = nullptr;
    QCheckBox *m_semanal = nullptr;
    QComboBox *m_dia = nullptr;
    TfraRTFQuorvelle *m_modelo = nullptr;
    QTabWidget *m_abas = nullptr;
    QHash<QLineEdit *, QString> m_campos;
    bool m_carregando = false;
};
