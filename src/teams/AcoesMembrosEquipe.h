#pragma once

#include "mainwindow/registry/RegistrationPoints.h"

#include "mainwindow/navigation/TreeId.h"

#include <QList>

#include <functional>
#include <initializer_list>
#include <memory>

class EscolhaDeQualificacao;
class InformacoesDaPessoa;
class HistoricoDeEquipes;
class NavTreeModel;
class NavTreeNode;
class TdmEquipes;
class TfrmEscolheEquipes;
class TfrmIncluiPartXFuncaoNaEquipe;

// The tree actions that put people into a team and take them out:
// "Adiciona Participantes/Qualificações..." in the organisation chart and
// "Adiciona Fornecedores..." in the suppliers tree and "Adiciona
// Pessoas/Funções..." on a legal person of the affiliates network
// (`actEquipeAdicionaParticFuncoes`), and "Remove" of a person's row under
// a team (`actEquipeRemoveParticFuncao`), and the transfers between teams
// from the team menu ("Transfere/Remove Participantes...", the team as
// origin) and the utilities menu (`actTransferenciaEntreEquipes`). The
// inclusion dialog is made on first use and kept for the run; the transfer
// window lives for one opening.
class AcoesMembrosEquipe
{
public:
    // `historico` gives the person's history (none: no history is offered).
    AcoesMembrosEquipe(const RegistrationPoints &pontos, const TdmEquipes &equipes,
                       std::function<HistoricoDeEquipes *()> historico = {});
    ~AcoesMembrosEquipe();

    void Registra();
    bool HabilitadaAdiciona() const;
    void actEquipeAdicionaParticFuncoes();
    bool HabilitadaRemove() const;
    void actEquipeRemoveParticFuncao();
    // The lesson page's "Inclui líder/função": the kept dialog adds leaders
    // to the lesson; true when some were added.
    bool IncluiLiderancaDaAula(int aula);
    // The chooser of a new qualification of the inclusion dialog's "...".
    void SetEscolhaDeQualificacao(EscolhaDeQualificacao *escolha);
    void SetInformacoesDaPessoa(InformacoesDaPessoa *informacoes);
    // "Adiciona  Participante à Equipe(s)..." on the group of a person's
    // teams in the people tree and the affiliates network.
    bool HabilitadaNovaEquipe() const;
    // The chooser alone, for the links of other subsystems: the teams
    // selected on "OK", empty when cancelled.
    QList<int> EscolheEquipes(bool tiposQueSeApresentam);
    void actParticipanteNovaEquipe();
    bool HabilitadaTransfere() const;
    // 0: no origin chosen beforehand.
    void Transfere(int origem);

    static constexpr const char *kTransfere = "Transfere/Remove Participantes...";

private:
    TfrmEscolheEquipes &escolhe();
    NavTreeNode *selecionado(std::initializer_list<TreeId> arvores) const;
    void releEquipe(NavTreeModel &tree, NavTreeNode *node);
    HistoricoDeEquipes *historico() const;
    TfrmIncluiPartXFuncaoNaEquipe &dialogo();

    RegistrationPoints m_pontos;
    const TdmEquipes &m_equipes;
    std::function<HistoricoDeEquipes *()> m_historico;
    EscolhaDeQualificacao *m_escolhaQualificacao = nullptr;
    InformacoesDaPessoa *m_informacoes = nullptr;
    std::unique_ptr<TfrmIncluiPartXFuncaoNaEquipe> m_dialogo;
    std::unique_ptr<TfrmEscolheEquipes> m_escolheEquipes;
};
