#pragma once

#include "mainwindow/nodes/TParticipante.h"

// A person with a function in a song of an event; the person type stays empty.
class TParticipanteXFuncaoNaMusica : public TParticipante
{
public:
    TParticipanteXFuncaoNaMusica(const QString &nome, const QString &sexo, int codigo, int codFuncao, int codMusica)
        : TParticipante(NodeKind::ntParticipanteXFuncaoNaMusica, nome, sexo, QString(), codigo)
        , m_CodFuncao(codFuncao)
        , m_CodMusica(codMusica)
    {
    }

    int CodFuncao() const { return m_CodFuncao; }
    int CodMusica() const { return m_CodMusica; }
    void SetCodFuncao(int value) { m_CodFuncao = value; }
    void SetCodMusica(int value) { m_CodMusica = value; }

private:
    int m_CodFuncao = 0;
    int m_CodMusica = 0;
};
