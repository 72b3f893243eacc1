#pragma once

#include "mainwindow/recordstate/EditableRecord.h"

#include <QVariantList>

#include <functional>

class JetDataset;

// The record of an entity over its dataset: the edit buffer, the pending
// changes and the apply, with a row changed by another station reported as
// a conflict. The entity gives the key and name fields, its checks and the
// node-data object of its kind.
class JetDatasetRecord : public EditableRecord
{
public:
    using CriaNoFn = std::function<std::unique_ptr<TBasicNode>(int codigo, const QString &nome)>;

    JetDatasetRecord(JetDataset &dataset, QString campoCodigo, QString campoNome, CriaNoFn criaNo);

    void SetValidacao(std::function<void()> valida) { m_valida = std::move(valida); }
    JetDataset &Dataset() { return m_dataset; }

    void Append() override;
    void Edit() override;
    bool Modified() const override;
    void Valida() override;
    void Post() override;
    void Cancel() override;
    void Delete() override;
    bool HasPendingChanges() const override;
    ApplyResult ApplyUpdates() override;
    void CancelUpdates() override;
    void Retoma() override;
    bool Reabre(int codigo) override;
    int Codigo() const override;
    QString Nome() const override;
    std::unique_ptr<TBasicNode> CriaNo(int codigo, const QString &nome) const override;

private:
    QVariantList valores() const;

    JetDataset &m_dataset;
    QString m_campoCodigo;
    QString m_campoNome;
    CriaNoFn m_criaNo;
    std::function<void()> m_valida;
    QVariantList m_inicio;  // the buffer as the edit started
    QVariantList m_digitado;  // the buffer as it was posted
    bool m_inserindo = false;
};
