#pragma once

#include <QString>
#include <QVariantMap>

class NavTreeModel;

// What the record-state protocol needs of the main window's navigation: the
// active tree, the page dispatch, the refresh of the selected node, the
// dependants count and the permission check.
class NavigationHost
{
public:
    virtual ~NavigationHost() = default;

    virtual NavTreeModel *TreeViewAtual() = 0;
    virtual void ChangeNtbPrincipalPage(quint8 kind) = 0;
    // Shows an editor page by name and focuses its first edit control.
    virtual void MostraPagina(const QString &page) = 0;
    // "Atualiza": re-reads and rebuilds the selected node of the active tree.
    virtual void AtualizaNoArvore() = 0;
    // Runs a count statement whose field is NumRec; true when above zero.
    virtual bool PossuiFilhos(const QString &sql, const QVariantMap &params) = 0;
    // Tells the user why when the logged user lacks the permission.
    virtual bool PodeAcessarProcesso(const QString &processo) = 0;
};
