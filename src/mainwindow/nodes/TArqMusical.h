/*
 * Extends the basic node with the details of a song file, which the audio, MIDI, chord and lyrics
 * classes inherit without adding any. Those classes take over this constructor too, so a change to
 * its parameters reaches the code that makes each of them. The node kind comes from the caller and
 * is not tied to the class.
 */
#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A song file; Codigo is the file.
class TArqMusical : public TBasicNode
{
public:
    // Four adjacent strings, then three adjacent integers: swapped arguments still compile, so
    // check the order name, path, type, key, and then file, hymnal, file type.
    TArqMusical(quint8 nodeType, const QString &nome, const QString &caminho, const QString &tipo, const QString &tom, int codigo, int codHinarioImp, int codTipoArqHinImp, bool importado)
        : TBasicNode(nodeType, nome, codigo)
        , m_Tipo(tipo)
        , m_Caminho(caminho)
        , m_Tom(tom)
        , m_Importado(importado)
        , m_CodHinarioImp(codHinarioImp)
        , m_CodTipoArqHinImp(codTipoArqHinImp)
    {
    }

    const QString &Tipo() const { return m_Tipo; }
    const QString &Caminho() const { return m_Caminho; }
    const QString &Tom() const { return m_Tom; }
    bool Importado() const { return m_Importado; }
    int CodHinarioImp() const { return m_CodHinarioImp; }
    int CodTipoArqHinImp() const { return m_CodTipoArqHinImp; }
    void SetTipo(const QString &value) { m_Tipo = value; }
    void SetCaminho(const QString &value) { m_Caminho = value; }
    void SetTom(const QString &value) { m_Tom = value; }
    void SetImportado(bool value) { m_Importado = value; }
    void SetCodHinarioImp(int value) { m_CodHinarioImp = value; }
    void SetCodTipoArqHinImp(int value) { m_CodTipoArqHinImp = value; }

private:
    QString m_Tipo;  // song-file kind H, L, P, M or A
    QString m_Caminho;  // file path
    QString m_Tom;  // musical key
    bool m_Importado = false;
    int m_CodHinarioImp = 0;  // imported hymnal's code
    int m_CodTipoArqHinImp = 0;  // imported file type code
};
