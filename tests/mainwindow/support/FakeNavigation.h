/*
 * Stands in for the window's navigation and for a record, so that record-state code runs without
 * widgets or a database. Both fakes note calls in lists or counters and answer from public fields
 * that a test sets beforehand. The record also keeps a small edit state: Append or Edit opens it,
 * Post closes it and marks the change pending, and a successful ApplyUpdates or a CancelUpdates
 * clears that mark.
 */
#pragma once

#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TTema.h"
#include "mainwindow/recordstate/EditableRecord.h"
#include "mainwindow/recordstate/NavigationHost.h"

#include <QStringList>

// The main window's navigation as the record-state protocol sees it: one
// tree, the pages shown, the dispatches and refreshes asked for.
class FakeNavigationHost : public NavigationHost
{
public:
    NavTreeModel *tree = nullptr;
    QStringList paginas;
    QList<int> despachos;
    int atualizacoes = 0;
    QStringList contagens;
    bool possuiFilhos = false;
    bool permitido = true;

    NavTreeModel *TreeViewAtual() override { return tree; }
    void ChangeNtbPrincipalPage(quint8 kind) override { despachos << kind; }
    void MostraPagina(const QString &page) override { paginas << page; }
    void AtualizaNoArvore() override { ++atualizacoes; }
    bool PossuiFilhos(const QString &sql, const QVariantMap &) override
    {
        contagens << sql;
        return possuiFilhos;
    }
    bool PodeAcessarProcesso(const QString &) override { return permitido; }
};

// A theme record over an in-memory row, with the apply's outcome scripted.
class FakeThemeRecord : public EditableRecord
{
public:
    QString nome;            // the edit control
    // The baseline that Modified compares with and that Cancel restores; Edit copies it from nome,
    // and a successful apply moves it forward.
    QString nomeOriginal;
    int codigo = 0;
    // Handed to a row applied with codigo 0: the first one gets 100, the next 101.
    int proximoCodigo = 100;
    bool editando = false;
    bool pendente = false;
    // Keeps the apply of a deleted row without a code from handing one out.
    bool excluindo = false;
    // When false, Post leaves nothing pending and HasPendingChanges answers false straight after
    // it.
    bool deferApply = true;  // the dataset keeps changes until they are applied
    ApplyResult resultado = ApplyResult::Ok;
    QString falha;           // a database failure of the apply
    QStringList passos;
    int reabertoEm = 0;

    void Append() override { passos << "Append"; editando = true; nome.clear(); nomeOriginal.clear(); codigo = 0; }
    void Edit() override { passos << "Edit"; editando = true; nomeOriginal = nome; }
    bool Modified() const override { return nome != nomeOriginal; }
    void Valida() override { passos << "Valida"; }
    void Post() override { passos << "Post"; editando = false; pendente = deferApply; }
    void Cancel() override { passos << "Cancel"; editando = false; nome = nomeOriginal; }
    void Delete() override { passos << "Delete"; excluindo = true; pendente = true; }
    bool HasPendingChanges() const override { return pendente; }
    ApplyResult ApplyUpdates() override;
    void CancelUpdates() override { passos << "CancelUpdates"; pendente = false; nome = nomeOriginal; }
    // Returns to editing with the typed nome kept; nomeOriginal is untouched, so Modified still
    // sees the difference.
    void Retoma() override { passos << "Retoma"; pendente = false; editando = true; }
    bool Reabre(int c) override { passos << "Reabre"; reabertoEm = c; return true; }
    int Codigo() const override { return codigo; }
    QString Nome() const override { return nome; }
    std::unique_ptr<TBasicNode> CriaNo(int c, const QString &n) const override
    {
        return std::make_unique<TTema>(NodeKind::ntTema, n, c);
    }
};
