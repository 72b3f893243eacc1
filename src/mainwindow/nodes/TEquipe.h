#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A team, class, cell or supplier group.
class TEquipe : public TBasicNode
{
public:
    TEquipe(quint8 nodeType, const QString &nome, const QString &nomeLider, const QString &tipo, const QString &externa, const QString &eqVirtual, int codigo, int codLider, int codPai)
        : TBasicNode(nodeType, nome, codigo)
        , m_CodLider(codLider)
        , m_NomeLider(nomeLider)
        , m_Tipo(tipo)
        , m_Externa(externa)
        , m_CodPai(codPai)
        , m_EqVirtual(eqVirtual)
    {
    }

    int CodLider() const { return m_CodLider; }
    const QString &Obs() const { return m_Obs; }
    const QString &NomeLider() const { return m_NomeLider; }
    const QString &Tipo() const { return m_Tipo; }
    const QString &Externa() const { return m_Externa; }
    int CodPai() const { return m_CodPai; }
    const QString &EqVirtual() const { return m_EqVirtual; }
    void SetCodLider(int value) { m_CodLider = value; }
    void SetObs(const QString &value) { m_Obs = value; }
    void SetNomeLider(const QString &value) { m_NomeLider = value; }
    void SetTipo(const QString &value) { m_Tipo = value; }
    void SetExterna(const QString &value) { m_Externa = value; }
    void SetCodPai(int value) { m_CodPai = value; }
    void SetEqVirtual(const QString &value) { m_EqVirtual = value; }

private:
    int m_CodLider = 0;  // leader's person code, -9999 for none
    QString m_Obs;  // observation
    QString m_NomeLider;  // leader's name
    QString m_Tipo;  // team type code ("A" course, "C" cell, "U" class group, "O" other ...)
    QString m_Externa;  // "S"/"N"
    int m_CodPai = 0;  // parent team code
    QString m_EqVirtual;  // "S"/"N": virtual team
};
