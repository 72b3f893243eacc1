#pragma once

#include "mainwindow/nodes/TBasicNode.h"

// A team taking part in a song of an event; Codigo is the team-in-song link row.
class TEquipeNaMusica : public TBasicNode
{
public:
    TEquipeNaMusica(quint8 nodeType, const QString &nome, int codigo, int codigoEquipe)
        : TBasicNode(nodeType, nome, codigo)
        , m_CodigoEquipe(codigoEquipe)
    {
    }

    int CodigoEquipe() const { return m_CodigoEquipe; }
    void SetCodigoEquipe(int value) { m_CodigoEquipe = value; }

private:
    int m_CodigoEquipe = 0;  // team code
};
