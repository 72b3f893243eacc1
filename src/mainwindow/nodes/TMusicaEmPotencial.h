#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A song found by a theme's song search; Codigo is the song.
class TMusicaEmPotencial : public TBasicNode
{
public:
    TMusicaEmPotencial(const QString &nome, const QString &caminhoArquivo, int codigo, int codArquivo)
        : TBasicNode(NodeKind::ntMusicaEmPotencial, nome, codigo)
        , m_CodArquivo(codArquivo)
        , m_CaminhoArquivo(caminhoArquivo)
    {
    }

    int CodArquivo() const { return m_CodArquivo; }
    const QString &CaminhoArquivo() const { return m_CaminhoArquivo; }
    void SetCodArquivo(int value) { m_CodArquivo = value; }
    void SetCaminhoArquivo(const QString &value) { m_CaminhoArquivo = value; }

private:
    int m_CodArquivo = 0;  // the song file found
    QString m_CaminhoArquivo;  // its path
};
