/*
 * Carries one material resource in memory: the base node takes the kind, name and code, and this
 * class adds type, asset number, use, cost, warranty and acquisition data. It is a plain holder:
 * the constructor fills the whole record and each setter replaces one value, with no link between
 * related ones such as the out-of-use mark and its reason.
 */
#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QDateTime>
#include <QString>

// A material resource.
class TRecursoTecnico : public TBasicNode
{
public:
    // Seven texts come in a row and then three ints, so a swapped pair still compiles; check the
    // order here when adding a caller or a field.
    TRecursoTecnico(quint8 nodeType, const QString &nome, const QString &numPat, const QString &foraDeUso, const QString &motivoDesuso, const QString &obs, const QString &formAquisicao, const QString &localCompraAluguelDoador, int codigo, int codTipo, int garantia, qint64 custo, const QDateTime &dataAquisicao)
        : TBasicNode(nodeType, nome, codigo)
        , m_CodTipo(codTipo)
        , m_NumPat(numPat)
        , m_ForaDeUso(foraDeUso)
        , m_MotivoDesuso(motivoDesuso)
        , m_Obs(obs)
        , m_Custo(custo)
        , m_Garantia(garantia)
        , m_FormAquisicao(formAquisicao)
        , m_LocalCompraAluguelDoador(localCompraAluguelDoador)
        , m_DataAquisicao(dataAquisicao)
    {
    }

    int CodTipo() const { return m_CodTipo; }
    const QString &NumPat() const { return m_NumPat; }
    // This is a letter and not a bool: "N" is also a non-empty text, so compare with "S" rather
    // than test for emptiness.
    const QString &ForaDeUso() const { return m_ForaDeUso; }
    const QString &MotivoDesuso() const { return m_MotivoDesuso; }
    const QString &Obs() const { return m_Obs; }
    // Scaled integer, which keeps cents exact: a cost of 12.50 is held as 125000.
    qint64 Custo() const { return m_Custo; }
    int Garantia() const { return m_Garantia; }
    const QString &FormAquisicao() const { return m_FormAquisicao; }
    const QString &LocalCompraAluguelDoador() const { return m_LocalCompraAluguelDoador; }
    const QDateTime &DataAquisicao() const { return m_DataAquisicao; }
    void SetCodTipo(int value) { m_CodTipo = value; }
    void SetNumPat(const QString &value) { m_NumPat = value; }
    void SetForaDeUso(const QString &value) { m_ForaDeUso = value; }
    void SetMotivoDesuso(const QString &value) { m_MotivoDesuso = value; }
    void SetObs(const QString &value) { m_Obs = value; }
    void SetCusto(qint64 value) { m_Custo = value; }
    void SetGarantia(int value) { m_Garantia = value; }
    void SetFormAquisicao(const QString &value) { m_FormAquisicao = value; }
    void SetLocalCompraAluguelDoador(const QString &value) { m_LocalCompraAluguelDoador = value; }
    void SetDataAquisicao(const QDateTime &value) { m_DataAquisicao = value; }

private:
    int m_CodTipo = 0;  // resource type
    QString m_NumPat;  // asset number
    QString m_ForaDeUso;  // "S"/"N": out of use
    QString m_MotivoDesuso;
    QString m_Obs;
    qint64 m_Custo = 0;  // in ten-thousandths of the currency unit
    int m_Garantia = 0;  // warranty term
    QString m_FormAquisicao;  // how it was acquired
    QString m_LocalCompraAluguelDoador;  // where bought or rented, or the donor
    QDateTime m_DataAquisicao;
};
