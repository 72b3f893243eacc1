/*
 * Holds an event's own fields beside the code, name and kind kept by the base class. The
 * constructor and setters store values as given, without comparing the two dates. The caption
 * stays the plain name, since Legenda is not overridden.
 */
#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QDateTime>
#include <QString>

// An event.
class TEvento : public TBasicNode
{
public:
    // The note comes before the external flag, and both are strings, so swapping them compiles.
    TEvento(quint8 nodeType, const QString &nome, const QString &obs, const QString &externo, int codigo, int codTipoEvento, const QDateTime &dataInicial, const QDateTime &dataFinal)
        : TBasicNode(nodeType, nome, codigo)
        , m_Obs(obs)
        , m_CodTipoEvento(codTipoEvento)
        , m_DataInicial(dataInicial)
        , m_DataFinal(dataFinal)
        , m_Externo(externo)
    {
    }

    const QString &Obs() const { return m_Obs; }
    int CodTipoEvento() const { return m_CodTipoEvento; }
    const QDateTime &DataInicial() const { return m_DataInicial; }
    const QDateTime &DataFinal() const { return m_DataFinal; }
    const QString &Externo() const { return m_Externo; }
    void SetObs(const QString &value) { m_Obs = value; }
    void SetCodTipoEvento(int value) { m_CodTipoEvento = value; }
    void SetDataInicial(const QDateTime &value) { m_DataInicial = value; }
    void SetDataFinal(const QDateTime &value) { m_DataFinal = value; }
    void SetExterno(const QString &value) { m_Externo = value; }

private:
    QString m_Obs;
    int m_CodTipoEvento = 0;
    QDateTime m_DataInicial;
    QDateTime m_DataFinal;
    // Compare with the letter: "N" is a non-empty string too, so a test for emptiness does not
    // tell the two apart.
    QString m_Externo;  // "S"/"N"
};
