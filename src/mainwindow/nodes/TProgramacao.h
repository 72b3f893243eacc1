#pragma once

#include "mainwindow/nodes/TBasicNode.h"

// A song in an event's order of service; Codigo is the order-of-service row.
class TProgramacao : public TBasicNode
{
public:
    TProgramacao(quint8 nodeType, const QString &nome, int codigo, int codEvento, int codMusica, int numOrdem)
        : TBasicNode(nodeType, nome, codigo)
        , m_NumOrdem(numOrdem)
        , m_CodMusica(codMusica)
        , m_CodEvento(codEvento)
    {
    }

    int NumOrdem() const { return m_NumOrdem; }
    int CodMusica() const { return m_CodMusica; }
    int CodEvento() const { return m_CodEvento; }
    void SetNumOrdem(int value) { m_NumOrdem = value; }
    void SetCodMusica(int value) { m_CodMusica = value; }
    void SetCodEvento(int value) { m_CodEvento = value; }

private:
    int m_NumOrdem = 0;  // position of the song in the order of service
    int m_CodMusica = 0;
    int m_CodEvento = 0;
};
