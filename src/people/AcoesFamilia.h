#pragma once

#include "people/CadastroFamiliar.h"
#include "people/GruposDaPessoa.h"
#include "people/HistoricoParticipante.h"
#include "people/MovimentacaoParticipante.h"
#include "people/NumerosPorPeriodo.h"
#include "people/dtmFamilias.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class NavTreeModel;
class NavTreeNode;
class QDialog;
class QWidget;
class TdmParticipantes;
class TfraHistoricoParticipante;
class TfraMovimentacaoParticipante;
class TfraNumerosParticipante;
class TfrmEscolheDataETipoDeHistorico;

// The kinship of the people tree: the groups under a person, "Novo
// Familiar..." on a family group, "Exclui Familiar" on a relative (or on an
// organisation of the affiliates network) and the kinship offer of a
// person's save; and the person's history: the page's tab, the history-entry
// dialog and the automatic history that team membership asks for.
class ImpressaoDoHistoricoPessoal;
class AcoesFamilia
{
public:
    using Executor = std::function<int(QDialog &)>;

    AcoesFamilia(TdmParticipantes &participantes, const RegistrationPoints &pontos);
    ~AcoesFamilia();

    void Registra();
    // How the dialog is shown (tests answer it without a modal loop).
    void SetExecuta(Executor executa) { m_executa = std::move(executa); }
    // The printed personal history of "Histórico"; without one, the word processor shows it.
    void SetImpressaoDoHistorico(ImpressaoDoHistoricoPessoal *impressao) { m_impressaoDoHistorico = impressao; }

    void actNovoFamiliar();
    // The age bands editor ("Pessoas - Incluir pessoas").
    void actCadFaixasEtarias();
    // The history types ("Pessoas - Cadastrar tipo de item do histórico").
    void actCadTiposHistorico();
    // The history proposed per team type ("Pessoas - Cadastrar tipo de item do histórico").
    void actConfiguraHistorico();
    // The kinds of numbers by period ("..." of the numbers tab).
    void actCadTiposNumericos();
    // The personal history of a person ("Histórico" of the history tab), to
    // read, print or copy.
    void MostraHistoricoPessoal(int pessoa);
    void actExcluiFamiliar();
    bool ExcluiFamiliarHabilitada() const;
    // "Exclui parentesco "<person> <relationship> <relative>"" in the people tree.
    QString LegendaExcluiFamiliar() const;
    // In the affiliates network: "Exclui pessoa/função "<person / function>" de "<organisation>"".
    QString LegendaRemovePessoaFuncao() const;

    // Puts the history, numbers and movement tabs into the person page.
    void InstalaAbas(QWidget *pagina);
    TfraHistoricoParticipante *AbaHistorico() const { return m_abaHistorico; }
    TfraMovimentacaoParticipante *AbaMovimentacao() const { return m_abaMovimentacao; }
    TfraNumerosParticipante *AbaNumeros() const { return m_abaNumeros; }
    // The bond change after a movement, through the person record's own change and save.
    void SetMudaVinculo(std::function<bool(const QString &codigo)> muda) { m_mudaVinculo = std::move(muda); }

    // The history-entry dialog for a person and a proposed type (0: the last
    // chosen); true on a confirmation, the choice then in Historico().Escolhido().
    bool EscolheDataETipoHistorico(const QString &nomePessoa, int tipoProposto);
    // What team membership calls when a person enters ("entrada") or leaves a
    // team: the proposed type of the team's type, the proposed complements
    // (on an entry only where the remembered ones are empty) and the dialog;
    // the choice on a confirmation. The item is written apart, so that the
    // caller asks every question before its transaction.
    std::optional<THistoricoEscolhido> EscolheHistoricoAutomatico(const QString &nomePessoa, const QString &tipoEquipe,
                                                                  bool entrada, bool comFuncao,
                                                                  const QString &complemento,
                                                                  const QString &complemento2);
    void IncluiHistoricoAutomatico(int pessoa, const THistoricoEscolhido &escolhido);
    HistoricoParticipante &Historico() { return m_historico; }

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
    int pessoaDaPagina() const;
    // The selected person with a function under an organisation of the affiliates network, if any.
    const NavTreeNode *pessoaComFuncaoNaRede() const;
    template <typename Aba>
    Aba *instalaAba(QWidget *pagina, const char *nome, Aba *aba);
    // A tab whose rows are edited: the tree holds still while one is.
    template <typename Aba>
    Aba *instalaAbaDeEdicao(QWidget *pagina, const char *nome, Aba *aba);
    static void reconstroi(NavTreeModel &tree, NavTreeNode *node);

    TdmParticipantes &m_participantes;
    RegistrationPoints m_pontos;
    TdmFamilias m_familias;
    CadastroFamiliar m_cadastro;
    GruposDaPessoa m_grupos;
    HistoricoParticipante m_historico;
    MovimentacaoParticipante m_movimentacao;
    NumerosPorPeriodo m_numeros;
    TfraHistoricoParticipante *m_abaHistorico = nullptr;
    TfraMovimentacaoParticipante *m_abaMovimentacao = nullptr;
    TfraNumerosParticipante *m_abaNumeros = nullptr;
    std::function<bool(const QString &)> m_mudaVinculo;
    std::unique_ptr<TfrmEscolheDataETipoDeHistorico> m_escolheHistorico;
    Executor m_executa;
    ImpressaoDoHistoricoPessoal *m_impressaoDoHistorico = nullptr;
};
