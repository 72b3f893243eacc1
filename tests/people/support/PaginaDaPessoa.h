#pragma once

#include "mainwindow/support/NavigationFixture.h"

#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "people/PeopleSubsystem.h"

#include "ReferenceTables.h"

#include <QTabWidget>

// The person page as the main window shows it: the people tree and the people
// subsystem installed, "Cadastro" open with everybody listed, by name; the
// tables the page's tabs read made as the schema defines them.
struct PaginaDaPessoa : NavigationFixture
{
    explicit PaginaDaPessoa(const QStringList &tabelas = {})
    {
        ReferenceTables::Create(t.db, QStringList{"Pastores", "Anotacoes", "EstadosCivis", "GrausDeInstrucao",
                                                  "FormasTratamento"} + tabelas);
    }

    // Installs the page and opens the people root; call once the people are in.
    NavTreeModel &AbreCadastro()
    {
        Instala({&arvore, &pessoas});
        principal.show();
        arvore.Arvore().SQLFiltraPessoas = "SELECT Nome FROM Participantes ORDER BY Nome";
        nav->Navegacao().FiltragemParticipantes = 2;
        nav->Navegacao().jvolbrPrincipalButtonClick(2);  // "Cadastro"
        NavTreeModel &tree = nav->Navegacao().Arvore(TreeId::tvParticipantes);
        tree.Expand(tree.FirstNode());
        return tree;
    }

    QTabWidget *Abas() const { return principal.findChild<QTabWidget *>("pcParticipante"); }

    PeopleTreeModule arvore;
    PeopleSubsystem pessoas;
};
