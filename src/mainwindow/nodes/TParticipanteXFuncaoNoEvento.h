/*
 * Links a person to a function and an event through their codes. It derives directly from the
 * basic node, so it has no sex, person type, age or bond, and its caption is the name without the
 * function.
 */
#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A person with a function in an event; Codigo is the person.
class TParticipanteXFuncaoNoEvento : public TBasicNode
{
public:
    // Fixes the kind itself. The integers come as person, function, event, while the members are
    // declared event first.
    TParticipanteXFuncaoNoEvento(const QString &nome, int codigo, int codFuncao, int codEvento, const QString &nomeFuncao)
        : TBasicNode(NodeKind::ntParticipanteXFuncaoNoEvento, nome, codigo)
        , m_CodEvento(codEvento)
        , m_CodFuncao(codFuncao)
        , m_NomeFuncao(nomeFuncao)
    {
    }

    int CodEvento() const { return m_CodEvento; }
    int CodFuncao() const { return m_CodFuncao; }
    const QString &NomeFuncao() const { return m_NomeFuncao; }
    void SetCodEvento(int value) { m_CodEvento = value; }
    void SetCodFuncao(int value) { m_CodFuncao = value; }
    void SetNomeFuncao(const QString &value) { m_NomeFuncao = value; }

private:
    int m_CodEvento = 0;
    int m_CodFuncao = 0;
    QString m_NomeFuncao;
};
