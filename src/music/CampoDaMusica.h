#pragma once

#include "core/frames/DataFieldLink.h"
#include "music/dtmMusicas.h"

class AcoesMusica;

// One formatted text of the song the page shows (its history, the history's
// sources and footnotes, the specific observations), as its rich-text frame
// sees it: writable while the song is inserted or changed by a user who may
// change it, written with the song's save.
class CampoDaMusica : public DataFieldLink
{
    Q_OBJECT

public:
    CampoDaMusica(AcoesMusica &acoes, QString TdmMusicas::Musica::*campo, QObject *parent = nullptr);

    bool IsOpen() const override;
    bool IsEditing() const override;
    QVariant Value() const override;
    void SetValue(const QVariant &value) override;
    // The page tells the frame that another record, or another state, is shown.
    void Avisa();

private:
    AcoesMusica &m_acoes;
    QString TdmMusicas::Musica::*m_campo;
};
