#pragma once

#include <QString>

class ClockService;
class CriaNosTreeViews;
class NavTreeModel;
class NavTreeNode;
class TdmFamilias;
class TMainSettings;
class TSessao;

// What a person node of the people tree opens into: the family (relatives
// grouped by relationship), the teams the person belongs to with the
// function held and, for a physical person, the ten qualification groups.
class GruposDaPessoa
{
public:
    GruposDaPessoa(CriaNosTreeViews &expansao, TdmFamilias &familias, TSessao &sessao, const TMainSettings &settings,
                   const ClockService *clock);

    // Registers the expansion of the person, family, teams and qualification-group nodes.
    void Registra();

    void ExpandeParticipante(NavTreeModel &tree, NavTreeNode *node);
    void CriaNosFamiliares(NavTreeModel &tree, NavTreeNode *node, const QString &sexo);
    void CriaNosEquipesDosParticipantes(NavTreeModel &tree, NavTreeNode *node);
    void CriaNosFuncoesDoParticipante(NavTreeModel &tree, NavTreeNode *node);

private:
    void adicionaGruposFuncionais(NavTreeModel &tree, NavTreeNode *node, int pessoa);
    QString legendaDoFamiliar(const QString &nome, const QVariant &dataNasc) const;

    CriaNosTreeViews &m_expansao;
    TdmFamilias &m_familias;
    TSessao &m_sessao;
    const TMainSettings &m_settings;
    const ClockService *m_clock;
};
