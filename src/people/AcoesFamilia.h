#pragma once

#include "people/CadastroFamiliar.h"
#include "people/GruposDaPessoa.h"
#include "people/dtmFamilias.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QString>

#include <functional>

class NavTreeModel;
class NavTreeNode;
class QDialog;
class TdmParticipantes;

// The kinship of the people tree: the groups under a person, "Novo
// Familiar..." on a family group, "Exclui Familiar" on a relative (or on an
// organisation of the affiliates network) and the kinship offer of a
// person's save.
class AcoesFamilia
{
public:
    using Executor = std::function<int(QDialog &)>;

    AcoesFamilia(TdmParticipantes &participantes, const RegistrationPoints &pontos);

    void Registra();
    // How the dialog is shown (tests answer it without a modal loop).
    void SetExecuta(Executor executa) { m_executa = std::move(executa); }

    void actNovoFamiliar();
    void actExcluiFamiliar();
    bool ExcluiFamiliarHabilitada() const;
    // "Exclui parentesco "<person> <relationship> <relative>"" in the people tree.
    QString LegendaExcluiFamiliar() const;

    TdmFamilias &dmFamilias() { return m_familias; }
    CadastroFamiliar &Cadastro() { return m_cadastro; }
    GruposDaPessoa &Grupos() { return m_grupos; }

private:
    // The link a selected node stands for: the person, the relative, the type
    // and the node rebuilt afterwards.
    struct Vinculo
    {
        NavTreeNode *pessoa = nullptr;
        NavTreeNode *parente = nullptr;
        int tipo = 0;
        NavTreeNode *reconstruir = nullptr;
    };
    Vinculo vinculoSelecionado() const;
    static void reconstroi(NavTreeModel &tree, NavTreeNode *node);

    TdmParticipantes &m_participantes;
    RegistrationPoints m_pontos;
    TdmFamilias m_familias;
    CadastroFamiliar m_cadastro;
    GruposDaPessoa m_grupos;
    Executor m_executa;
};
