/*
 * Adds a team to a person's function, on top of two person classes. The base constructor leaves
 * sex and type empty and shows no age or bond, so the caption is the name alone. Being larger than
 * TParticipante, these objects bypass its pool and use the general allocator.
 */
#pragma once

#include "mainwindow/nodes/TParticipanteXFuncao.h"

#include <QString>

// A person with a function in a team.
class TParticipanteXFuncaoXEquipe : public TParticipanteXFuncao
{
public:
    // The function comes before the team in both the codes and the names.
    TParticipanteXFuncaoXEquipe(quint8 nodeType, const QString &nome, int codigo, int codFuncao, int codEquipe, const QString &nomeFuncao, const QString &nomeEquipe)
        : TParticipanteXFuncao(nodeType, nome, codigo, codFuncao, nomeFuncao)
        , m_CodEquipe(codEquipe)
        , m_NomeEquipe(nomeEquipe)
    {
    }

    int CodEquipe() const { return m_CodEquipe; }
    const QString &NomeEquipe() const { return m_NomeEquipe; }
    void SetCodEquipe(int value) { m_CodEquipe = value; }
    void SetNomeEquipe(const QString &value) { m_NomeEquipe = value; }

private:
    int m_CodEquipe = 0;
    QString m_NomeEquipe;
};
