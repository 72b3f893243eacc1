#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A relationship group ("É pai de" ...) under a physical person's family; Codigo is the relationship type.
class TFamiliar : public TBasicNode
{
public:
    TFamiliar(quint8 nodeType, const QString &nome, int codigo, const QString &direcao)
        : TBasicNode(nodeType, nome, codigo)
        , m_Direcao(direcao)
    {
    }

    const QString &Direcao() const { return m_Direcao; }
    void SetDirecao(const QString &value) { m_Direcao = value; }

private:
    QString m_Direcao;  // "O" when the person whose family is shown is the origin of the relationships, "D" when the destination
};
