/*
 * Carries one reservation of a material resource in memory: the base node takes the kind, name and
 * code, and this class adds the reason, the period, a remark and the event. Values arrive through
 * the constructor or one at a time through the setters, which store them without comparing the
 * start with the end.
 */
#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QDateTime>
#include <QString>

// A reservation of a material resource.
class TRecursoReservado : public TBasicNode
{
public:
    // The three codes are plain ints side by side, so arguments given in the wrong order still
    // compile.
    TRecursoReservado(quint8 nodeType, int codigo, int codMotivo, int codEvento, const QString &nome, const QString &obs, const QDateTime &dataInicReserva, const QDateTime &dataFimReserva)
        : TBasicNode(nodeType, nome, codigo)
        , m_CodMotivo(codMotivo)
        , m_DataInicReserva(dataInicReserva)
        , m_DataFimReserva(dataFimReserva)
        , m_Obs(obs)
        , m_CodEvento(codEvento)
    {
    }

    int CodMotivo() const { return m_CodMotivo; }
    const QDateTime &DataInicReserva() const { return m_DataInicReserva; }
    const QDateTime &DataFimReserva() const { return m_DataFimReserva; }
    const QString &Obs() const { return m_Obs; }
    int CodEvento() const { return m_CodEvento; }
    void SetCodMotivo(int value) { m_CodMotivo = value; }
    void SetDataInicReserva(const QDateTime &value) { m_DataInicReserva = value; }
    void SetDataFimReserva(const QDateTime &value) { m_DataFimReserva = value; }
    void SetObs(const QString &value) { m_Obs = value; }
    void SetCodEvento(int value) { m_CodEvento = value; }

private:
    int m_CodMotivo = 0;  // reservation reason
    QDateTime m_DataInicReserva;
    QDateTime m_DataFimReserva;
    QString m_Obs;
    int m_CodEvento = 0;  // the event, -9999 for none
};
