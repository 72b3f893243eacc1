#pragma once

#include "music/formInsereMusicaNaLiturgia.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class TdmProgramacao;
class TfraRTFQuorvelle;
class TSessao;

// The liturgy menu of the event page's order of service: "Adiciona Hino..."
// and "Adiciona Cântico...". While the event is being changed the song is
// written into the text on the page (saved with the event, and the song joins
// the event's songs); while it is only shown, straight into the event's file,
// unless another station is changing that event.
class PopUpLiturgia : public QObject
{
    Q_OBJECT

public:
    // The insertion dialog of the music register; true when it wrote.
    using InsereMusica = std::function<bool(TfrmInsereMusicaNaLiturgia::Destino destino, int tipoMusica, QWidget *parent)>;

    PopUpLiturgia(TdmProgramacao &dm, TSessao &sessao, TfraRTFQuorvelle &frame, InsereMusica insere);

    QMenu *pumLiturgia() const { return m_menu; }
    QAction *acao(const QString &nome) const;
    // 0 hino, 1 cântico.
    void actLiturgiaNovoExecute(int tipoMusica);

private:
    void habilita();

    TdmProgramacao &m_dm;
    TSessao &m_sessao;
    TfraRTFQuorvelle &m_frame;
    InsereMusica m_insere;
    QMenu *m_menu;
};
