#pragma once

#include "core/interfaces/EscolhaDeEquipes.h"
#include "mainwindow/registry/Subsystem.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class AcoesEquipe;
class AcoesMembrosEquipe;
class AcoesRede;
class EscolhaDeQualificacao;
class InformacoesDaPessoa;
class HistoricoDeEquipes;
class PaginaEquipe;
class ArvoreEquipes;
class ReativacaoEquipes;
class TdmEquipes;

// The teams subsystem in the main window: the builders of the organisation
// chart, of the suppliers tree and of the affiliates network, the team
// actions of their menus with the moves by dragging, the team and
// supplier-group pages, the affiliates dialog and the
// reactivation of inactive teams of the utilities menu ("actReativaEquipe"),
// and the registers of study materials and absence reasons of the "Arquivo"
// menu ("actCadBibliografias", "actCadJustificativasFalta"); its team chooser
// serves the other subsystems too.
class TeamsSubsystem : public Subsystem, public EscolhaDeEquipes
{
    Q_OBJECT

public:
    static constexpr const char *kPaginaEquipe = "Equipe";
    static constexpr const char *kPaginaFornecedores = "Fornecedores";

    // The person's history that membership writes into, asked for when
    // first needed (it belongs to the people subsystem); without it the
    // membership actions offer no history.
    using FonteHistorico = std::function<HistoricoDeEquipes *()>;
    explicit TeamsSubsystem(FonteHistorico historico = {});
    ~TeamsSubsystem() override;

    void Registra(RegistrationPoints &pontos) override;
    // The chooser of a new qualification the inclusion dialog offers (the
    // people subsystem's), before or after the registration.
    void SetEscolhaDeQualificacao(EscolhaDeQualificacao *escolha);
    // What the team dialogs show of a person (the people subsystem's).
    void SetInformacoesDaPessoa(InformacoesDaPessoa *informacoes);

    // "Escolha de Equipes" for the other subsystems' links; nothing chosen before the registration.
    QList<int> Escolhe(bool tiposQueSeApresentam) override;

    // Present once registered.
    TdmEquipes *Equipes() const { return m_dm.get(); }
    AcoesEquipe *Acoes() const { return m_acoes.get(); }
    // The membership actions (the lesson page adds its leaders through them).
    AcoesMembrosEquipe *Membros() const { return m_membros.get(); }

private:
    void registraAcoes(RegistrationPoints &pontos);
    void registraAcoesDaRede(RegistrationPoints &pontos);
    void registraArrastes(RegistrationPoints &pontos);
    void registraReativacao(RegistrationPoints &pontos);
    void registraCadastros(RegistrationPoints &pontos);
    void registraPagina(RegistrationPoints &pontos, const char *nome);

    FonteHistorico m_historico;
    EscolhaDeQualificacao *m_escolhaQualificacao = nullptr;
    InformacoesDaPessoa *m_informacoes = nullptr;
    std::unique_ptr<TdmEquipes> m_dm;
    std::unique_ptr<ArvoreEquipes> m_arvore;
    std::unique_ptr<AcoesEquipe> m_acoes;
    std::unique_ptr<AcoesRede> m_rede;
    std::unique_ptr<AcoesMembrosEquipe> m_membros;
    std::unique_ptr<ReativacaoEquipes> m_reativacao;
    QList<QPointer<PaginaEquipe>> m_paginas;  // the pages built, owned by the window
};
