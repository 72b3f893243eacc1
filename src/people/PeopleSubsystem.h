#pragma once

#include "core/interfaces/InformacoesDaPessoa.h"
#include "mainwindow/registry/Subsystem.h"

#include <memory>

class AcoesFamilia;
class AcoesParticipante;
class HistoricoDasEquipes;
class ImpressaoDoHistoricoPessoal;
class HistoricoDeEquipes;
class NavegacaoPessoas;
class PeopleTreeModule;
class TdmParticipantes;

// The people subsystem in the main window: the people data module, the
// person page in place of the people tree's placeholder, positioned on every
// person node, and the person actions of the trees' menus.
class PeopleSubsystem : public Subsystem, public InformacoesDaPessoa
{
    Q_OBJECT

public:
    // With the people tree, the plain people list shows the people subsystem's columns.
    explicit PeopleSubsystem(PeopleTreeModule *arvore = nullptr, QObject *parent = nullptr);
    ~PeopleSubsystem() override;

    void Registra(RegistrationPoints &pontos) override;

    // Valid once registered.
    TdmParticipantes &dmParticipantes() { return *m_dm; }
    AcoesParticipante &Acoes() { return *m_acoes; }
    AcoesFamilia &Familia() { return *m_familia; }
    // The person's history as team membership asks for it.
    HistoricoDeEquipes *HistoricoParaEquipes() const;
    // The person's hint of the people tree.
    QString Informacoes(int pessoa) override;
    int PessoaAtual() override;
    // What "Histórico" of the history tab prints through; set before Registra.
    void SetImpressaoDoHistorico(ImpressaoDoHistoricoPessoal *impressao) { m_impressaoDoHistorico = impressao; }

private:
    void registraAcoes(RegistrationPoints &pontos);

    PeopleTreeModule *m_arvore;
    std::unique_ptr<TdmParticipantes> m_dm;
    std::unique_ptr<NavegacaoPessoas> m_navegacao;
    std::unique_ptr<AcoesParticipante> m_acoes;
    std::unique_ptr<AcoesFamilia> m_familia;
    std::unique_ptr<HistoricoDasEquipes> m_historicoEquipes;
    ImpressaoDoHistoricoPessoal *m_impressaoDoHistorico = nullptr;
};
