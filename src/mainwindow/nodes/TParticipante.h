#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A person, physical or legal. A tree may hold tens of thousands of them:
// the node keeps what the tree and its actions ask of it (name, code, sex
// and type); the person's page reads the rest of her record.
class TParticipante : public TBasicNode
{
public:
    TParticipante(quint8 nodeType, const QString &nome, const QString &sexo, const QString &tipoPessoa, int codigo)
        : TBasicNode(nodeType, nome, codigo)
        , m_Sexo(sexo)
        , m_TipoPessoa(tipoPessoa)
    {
    }

    const QString &Sexo() const { return m_Sexo; }
    const QString &TipoPessoa() const { return m_TipoPessoa; }
    void SetSexo(const QString &value) { m_Sexo = value; }
    void SetTipoPessoa(const QString &value) { m_TipoPessoa = value; }

private:
    QString m_Sexo;  // "M"/"F"
    QString m_TipoPessoa;  // "F" physical, "J" legal person
};
