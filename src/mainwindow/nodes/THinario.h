#pragma once

#include "mainwindow/nodes/TBasicNode.h"

// A hymnal.
class THinario : public TBasicNode
{
public:
    THinario(quint8 nodeType, const QString &nome, int codigo, bool importado)
        : TBasicNode(nodeType, nome, codigo)
        , m_Importado(importado)
    {
    }

    bool Importado() const { return m_Importado; }
    void SetImportado(bool value) { m_Importado = value; }

private:
    bool m_Importado = false;  // the hymnal came from the partner hymnal import
};
