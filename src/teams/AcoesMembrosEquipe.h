#pragma once

#include "mainwindow/registry/RegistrationPoints.h"

#include "mainwindow/navigation/TreeId.h"

#include <initializer_list>
#include <memory>

class NavTreeModel;
class NavTreeNode;
class TfrmIncluiPartXFuncaoNaEquipe;

// The tree actions that put people into a team and take them out:
// "Adiciona Participantes/Qualificações..." in the organisation chart and
// "Adiciona Fornecedores..." in the suppliers tree
// (`actEquipeAdicionaParticFuncoes`), and "Remove" of a person's row under
// a team (`actEquipeRemoveParticFuncao`). The inclusion dialog is made on
// first use and kept for the run.
class AcoesMembrosEquipe
{
public:
    explicit AcoesMembrosEquipe(const RegistrationPoints &pontos);
    ~AcoesMembrosEquipe();

    void Registra();
    bool HabilitadaAdiciona() const;
    void actEquipeAdicionaParticFuncoes();
    bool HabilitadaRemove() const;
    void actEquipeRemoveParticFuncao();

private:
    NavTreeNode *selecionado(std::initializer_list<TreeId> arvores) const;
    void releEquipe(NavTreeModel &tree, NavTreeNode *node);

    RegistrationPoints m_pontos;
    std::unique_ptr<TfrmIncluiPartXFuncaoNaEquipe> m_dialogo;
};
