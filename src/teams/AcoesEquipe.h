#pragma once

#include <memory>

#include "teams/PermissaoEquipe.h"
#include "teams/dtmEquipes.h"

#include <QString>

class CriaNosTreeViews;
class MessageService;
class NavigationHost;
class ProcessService;
class NavTreeModel;
class NavTreeNode;
class RecordStateProtocol;
class TMainSettings;
class TSessao;

// The context actions of a team node in the organisation chart and of a
// supplier-group node in the suppliers tree: new team (or class group under
// a course), change, delete, save, cancel, the printed chart and the move by
// dragging. They decide what may be done and in which order; the teams data
// module does the record's work, and the tree node follows each step.
class AcoesEquipe
{
public:
    AcoesEquipe(TdmEquipes &dm, TSessao &sessao, const TMainSettings &settings, RecordStateProtocol &estado,
                NavigationHost &host, CriaNosTreeViews &arvores);
    ~AcoesEquipe();

    // Where the printed chart is opened (the desktop's programs unless set).
    void SetProcessos(ProcessService &processos) { m_processos = &processos; }

    void actEquipeNova();
    void actEquipeAltera();
    void actEquipeExclui();
    void actEquipeSalva();
    void actEquipeCancela();
    // Writes the chart of both roots, one node a line indented by tabs, to the
    // file the user picks, and opens it. False when cancelled or failed (the
    // user was told).
    bool actImprimeOrganograma();

    // The enabling rules of the team and suppliers menus.
    bool HabilitadaAlteraExclui() const;
    bool HabilitadaSalvaCancela() const;
    bool HabilitadaNova() const;
    bool VisivelImprime() const;
    // "Nova Turma" on a course, "Nova Equipe" elsewhere.
    QString CaptionNova() const;

    // The top-level node the selected team lies under.
    PermissaoEquipe::Topo Topo(const NavTreeModel &tree, NavTreeNode *node) const;
    bool AceitaArraste(NavTreeNode *origem, NavTreeNode *destino) const;
    // Moves the dragged team under the target when the user confirms.
    bool Solta(NavTreeNode *origem, NavTreeNode *destino);

    // Loads the team of a selected node into the data module.
    void Posiciona(NavTreeNode *node);

private:
    NavTreeModel *arvore() const;
    NavTreeNode *selecionado() const;
    bool permite(PermissaoEquipe::Acao acao) const;
    bool fornecedores() const;
    bool confirma(const QString &texto) const;
    QString pagina() const;
    void atualizaNo(NavTreeNode *node, const TdmEquipes::NoGravado &no);
    void reconstroiRaizes(NavTreeModel &tree);
    void edicaoDesfeita(NavTreeNode *node);
    // The node's children built again from the database.
    static void releFilhos(NavTreeModel &tree, NavTreeNode *node);

    TdmEquipes &m_dm;
    TSessao &m_sessao;
    const TMainSettings &m_settings;
    RecordStateProtocol &m_estado;
    NavigationHost &m_host;
    CriaNosTreeViews &m_arvores;
    std::unique_ptr<ProcessService> m_processosProprios;
    ProcessService *m_processos = nullptr;
};
