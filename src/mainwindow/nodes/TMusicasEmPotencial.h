#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QStringList>

// The result of a theme's song search: the distinct names of the songs found.
// It has no code and no name of its own; its node's caption says what it is.
class TMusicasEmPotencial : public TBasicNode
{
public:
    TMusicasEmPotencial() : TBasicNode(NodeKind::ntMusicasEncontradas, QString(), 0) {}

    const QStringList &Musicas() const { return m_Musicas; }
    QStringList &Musicas() { return m_Musicas; }
    void SetMusicas(const QStringList &value) { m_Musicas = value; }

private:
    QStringList m_Musicas;
};
