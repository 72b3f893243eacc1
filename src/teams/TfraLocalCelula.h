#pragma once

#include "teams/LocalDaCelula.h"

#include <QHash>
#include <QWidget>

class CaixaDePessoa;
class MessageService;
class QButtonGroup;
class CaixaDeDataEquipe;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TdmEquipes;
class TMainSettings;

// The cell's own boxes on its tab: the cell it came from, its creation and
// extinction dates, where it meets and the meeting address. An external team
// or class uses the same tab as its external place: only where it meets
// (" Local das aulas ") and the address. They show the team record and write
// into it while it is edited or inserted.
class TfraLocalCelula : public QWidget
{
    Q_OBJECT

public:
    TfraLocalCelula(TdmEquipes &dm, JetConnection &db, MessageService &messages, const TMainSettings &settings,
                    QWidget *parent = nullptr);

    void Mostra();

private:
    QLineEdit *texto(const QString &campo);
    void tipoEscolhido(const QString &tipo);
    void residenciaEscolhida();
    void aplica(const QVariantMap &campos);
    void habilita();
    bool celula() const;
    bool localExterno() const;

    TdmEquipes &m_dm;
    MessageService &m_messages;
    LocalDaCelula m_local;
    QComboBox *m_origem = nullptr, *m_igreja = nullptr;
    // Any person of the church: read when the user opens the list.
    CaixaDePessoa *m_residencia = nullptr;
    QButtonGroup *m_tipo = nullptr;
    QWidget *m_dadosDaCelula = nullptr;  // the origin cell and the dates
    QGroupBox *m_grupo = nullptr;
    QHash<QLineEdit *, QString> m_textos;
    QList<CaixaDeDataEquipe *> m_datas;
    bool m_carregando = false;
};
