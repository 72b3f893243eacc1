#pragma once

#include "mainwindow/nodes/TParticipante.h"

#include <QString>

// A person with a function in an organisation (or, as kind 47, the data of a member-selection list item); Codigo is the person and the person fields stay empty.
class TParticipanteXFuncao : public TParticipante
{
public:
    TParticipanteXFuncao(quint8 nodeType, const QString &nome, int codigo, int codFuncao, const QString &nomeFuncao)
        : TParticipante(nodeType, nome, QString(), QString(), codigo)
        , m_CodFuncao(codFuncao)
        , m_NomeFuncao(nomeFuncao)
    {
    }

    int CodFuncao() const { return m_CodFuncao; }
    const QString &NomeFuncao() const { return m_NomeFuncao; }
    void SetCodFuncao(int value) { m_CodFuncao = value; }
    void SetNomeFuncao(const QString &value) { m_NomeFuncao = value; }

private:
    int m_CodFuncao = 0;
    QString m_NomeFuncao;
};
