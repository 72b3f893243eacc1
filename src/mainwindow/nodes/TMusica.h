/*
 * Adds an import flag to the basic node; the flag has no effect on the caption, which is the
 * song's name.
 */
#pragma once

#include "mainwindow/nodes/TBasicNode.h"

// A song.
class TMusica : public TBasicNode
{
public:
    TMusica(quint8 nodeType, const QString &nome, int codigo, bool importada)
        : TBasicNode(nodeType, nome, codigo)
        , m_Importada(importada)
    {
    }

    bool Importada() const { return m_Importada; }
    void SetImportada(bool value) { m_Importada = value; }

private:
    bool m_Importada = false;  // imported song
};
