#pragma once

#include "teams/LocalDaCelula.h"

#include <QHash>
#include <QWidget>

class MessageService;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class TdmEquipes;
class TMainSettings;

// The cell's own boxes on its tab: the cell it came from, its creation and
// extinction dates, where it meets and the meeting address. They show the
// team record and write into it while it is edited or inserted.
class TfraLocalCelula : public QWidget
{
    Q_OBJECT

public:
    TfraLocalCelula(TdmEquipes &dm, JetConnection &db, MessageService &messages, const TMainSettings &settings,
                    QWidget *parent = nullptr);

    void Mostra();

private:
    QLineEdit *texto(const QString &campo);
    QLineEdit *data(const QString &nome, const QString &campo);
    void tipoEscolhido(const QString &tipo);
    void residenciaEscolhida();
    void aplica(const QVariantMap &campos);
    void habilita();
    bool celula() const;

    TdmEquipes &m_dm;
    MessageService &m_messages;
    LocalDaCelula m_local;
    QComboBox *m_origem = nullptr, *m_residencia = nullptr, *m_igreja = nullptr;
    QButtonGroup *m_tipo = nullptr;
    QHash<QLineEdit *, QString> m_textos;
    QHash<QLineEdit *, QString> m_datas;
    bool m_carregando = false;
};
