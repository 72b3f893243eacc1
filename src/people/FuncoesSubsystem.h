#pragma once

#include "mainwindow/registry/Subsystem.h"

#include <memory>

class AcoesFuncao;
class ArvoreQualificacoes;
class EntidadesFilhas;
class PeopleTreeModule;
class TdmFuncoes;
class TfrmEscolheFuncoes;

// The qualifications in the main window: the catalogue's data module, the
// qualifications tree, the "Funcao" page, the item chooser of a person and
// the qualification actions of the trees' menus.
class FuncoesSubsystem : public Subsystem
{
    Q_OBJECT

public:
    // With the people tree, the people holding an item are listed under it.
    explicit FuncoesSubsystem(PeopleTreeModule *pessoas = nullptr, QObject *parent = nullptr);
    ~FuncoesSubsystem() override;

    void Registra(RegistrationPoints &pontos) override;

    // Valid once registered.
    TdmFuncoes &dmFuncoes() { return *m_dm; }
    AcoesFuncao &Acoes() { return *m_acoes; }
    EntidadesFilhas &Filhas() { return *m_filhas; }
    TfrmEscolheFuncoes &Escolha();

private:
    void registraAcoes(RegistrationPoints &pontos);

    PeopleTreeModule *m_pessoas;
    std::unique_ptr<TdmFuncoes> m_dm;
    std::unique_ptr<ArvoreQualificacoes> m_arvore;
    std::unique_ptr<EntidadesFilhas> m_filhas;
    std::unique_ptr<AcoesFuncao> m_acoes;
    std::unique_ptr<TfrmEscolheFuncoes> m_escolha;
};
