#pragma once

#include "core/interfaces/EscolhaDeQualificacao.h"
#include "mainwindow/registry/Subsystem.h"

#include <memory>

class AcoesAjusteDeSom;
class AcoesFuncao;
class AjusteDeSom;
class ArvoreQualificacoes;
class EntidadesFilhas;
class PageRegistry;
class PeopleTreeModule;
class TdmFuncoes;
class TfrmEscolheFuncoes;

// The qualifications in the main window: the catalogue's data module, the
// qualifications tree, the "Funcao" page, the item chooser of a person, the
// qualification actions of the trees' menus and a performer's sound
// settings on the person page. It also chooses one item
// for a person being added to a team (the teams subsystem asks it, through
// EscolhaDeQualificacao, once the window is built).
class FuncoesSubsystem : public Subsystem, public EscolhaDeQualificacao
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
    AcoesAjusteDeSom &AcoesDeSom() { return *m_acoesDeSom; }
    EntidadesFilhas &Filhas() { return *m_filhas; }
    TfrmEscolheFuncoes &Escolha();

    // "Escolha de Qualificação", made for one showing.
    std::optional<Escolhida> Escolhe(const Pedido &pedido) override;

private:
    void registraAcoes(RegistrationPoints &pontos);
    void registraAjusteDeSom(RegistrationPoints &pontos);
    // The "Config. som" tab on the person page, once that page exists.
    void instalaAbaDeSom(const PageRegistry &paginas);

    PeopleTreeModule *m_pessoas;
    std::unique_ptr<TdmFuncoes> m_dm;
    std::unique_ptr<ArvoreQualificacoes> m_arvore;
    std::unique_ptr<EntidadesFilhas> m_filhas;
    std::unique_ptr<AcoesFuncao> m_acoes;
    std::unique_ptr<AjusteDeSom> m_ajusteDeSom;
    std::unique_ptr<AcoesAjusteDeSom> m_acoesDeSom;
    bool m_abaDeSomInstalada = false;
    std::unique_ptr<TfrmEscolheFuncoes> m_escolha;
};
