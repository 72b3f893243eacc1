/*
 * Adds a reading's number and import flag to the basic node, whose name alone forms the caption.
 */
#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A Bible reading of a hymnal.
class TLeitura : public TBasicNode
{
public:
    TLeitura(quint8 nodeType, const QString &nome, const QString &numLeitura, int codigo, bool importada)
        : TBasicNode(nodeType, nome, codigo)
        , m_NumLeitura(numLeitura)
        , m_Importada(importada)
    {
    }

    const QString &NumLeitura() const { return m_NumLeitura; }
    bool Importada() const { return m_Importada; }
    void SetNumLeitura(const QString &value) { m_NumLeitura = value; }
    void SetImportada(bool value) { m_Importada = value; }

private:
    // Kept as text, so a plain comparison puts "10" before "9"; convert it where numeric order is
    // needed.
    QString m_NumLeitura;  // the reading's number in its hymnal
    bool m_Importada = false;
};
