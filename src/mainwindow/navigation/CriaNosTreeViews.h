#pragma once

#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/TreeBuilderRegistry.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <array>

#include <functional>

class JetConnection;
class RecordStateProtocol;

// The expansion protocol that every navigation tree shares: nothing is built
// while a record is being edited, the node being expanded becomes the
// selected one, and the routine registered for its kind builds its children.
// Also the collective nodes, the child counts, the collapse guard and F5.
class CriaNosTreeViews
{
public:
    // One item of the "Visões" menu: its tag is the tree page it shows.
    struct ItemVisao
    {
        QString nome;
        QString caption;
        int tag;
    };

    CriaNosTreeViews(RecordStateProtocol &state, JetConnection &db);

    TreeBuilderRegistry &Registry() { return m_registry; }

    // A tree's own condition for building anything (the people tree's).
    void SetGuarda(TreeId tree, std::function<bool()> guarda) { m_guardas[size_t(tree)] = std::move(guarda); }

    // Connects a tree's expanding, collapsing and changing events to the protocol.
    void Instala(NavTreeModel &tree);
    // The expanding event of every tree.
    void Expanding(NavTreeModel &tree, NavTreeNode *node);

    // A group node (code -9999) with a fixed caption, as the last child of
    // parent or as the last root when parent is null.
    static NavTreeNode *CriaNoColetivo(NavTreeModel &tree, quint8 kind, const QString &caption,
                                       NavTreeNode *parent, int imageIndex, int selectedIndex,
                                       bool hasChildren);
    // Whether any node of the tree, at any depth, has exactly this caption.
    static bool ExisteNoComONome(const NavTreeModel &tree, const QString &name);

    // Runs a count statement whose field is NumRec and keeps the count.
    bool PossuiFilhos(const QString &sql, const QVariantMap &params = {});
    int UltimaContagem() const { return m_ultimaContagem; }

    // F5 in a tree: refreshes the selected node when its kind is one the
    // tree refreshes. Returns whether the refresh ran.
    static bool AtualizaComF5(TreeId tree, quint8 kind);
    bool TeclaF5(NavTreeModel *treeViewAtual);
    void SetAtualizaNo(std::function<void()> atualiza) { m_atualizaNo = std::move(atualiza); }

    static const QVector<ItemVisao> &ItensMenuVisoes();

    // Flags of the tree code.
    bool CriandoNosParticipantes = false;
    bool OrganogramaSemPessoas = false;
    bool RedeComPessoas = true;

private:
    RecordStateProtocol &m_state;
    JetConnection &m_db;
    TreeBuilderRegistry m_registry;
    int m_ultimaContagem = 0;
    std::function<void()> m_atualizaNo;
    std::array<std::function<bool()>, kNumArvores> m_guardas;
};
