#pragma once

#include "people/LegendaParticipante.h"
#include "people/SalvaParticipante.h"
#include "people/dtmParticipantes.h"

#include <QString>

class TMainSettings;
class TSessao;

// The record actions of a person node and of the people root: new, change,
// delete, save, cancel and the two searches. They decide what may be done
// and in which order; the people module does the record's work and the
// navigation (tree and page) shows it.
class AcoesParticipante
{
public:
    // What the actions need of the tree and of the person page.
    class Navegacao
    {
    public:
        virtual ~Navegacao() = default;
        // The provisional node "Nova Pessoa" under the selected node, selected, with the person page shown.
        virtual void CriaNoProvisorio() = 0;
        virtual void RemoveNoProvisorio() = 0;
        virtual void AtualizaNo(const TdmParticipantes::NoGravado &no) = 0;
        // Removes the deleted person's node and, browsing again, selects its parent with the parent's page.
        virtual void RemoveNoSelecionado() = 0;
        // The selected node is being edited (its state mark) or not.
        virtual void MarcaEdicao(bool editando) = 0;
        virtual QString LegendaSelecionada() const = 0;
        virtual LegendaParticipante::Contexto ContextoLegenda() const = 0;
        virtual void SelecionaRaiz() = 0;
        // Lists everybody under the people root and selects the person's node; false when none shows it.
        virtual bool SelecionaPessoa(int codigo) = 0;
        virtual void MostraFoco(const SalvaParticipante::Foco &foco) = 0;
        // The name box takes the focus, once the menu that asked has closed: on the
        // first tabs, brought forward when asked, else only when they already show.
        virtual void FocaNome(bool trazAsPrimeirasAbas) = 0;
        // Shows the page of the selected node again.
        virtual void MostraPagina() = 0;
        // The person page shows the record the people module holds now.
        virtual void CarregaPagina() = 0;
        virtual void SetStatus(const QString &texto) = 0;
        virtual void SetFormStatus(int status) = 0;
    };

    static constexpr const char *kIncluir = "Pessoas - Incluir pessoas";
    static constexpr const char *kAlterar = "Pessoas - Alterar pessoas";
    static constexpr const char *kExcluir = "Pessoas - Excluir pessoas";
    static constexpr const char *kAlterarFornecedor = "Fornecedores - Alterar fornecedores";
    static constexpr const char *kExcluirFornecedor = "Fornecedores - Excluir fornecedores";

    AcoesParticipante(TdmParticipantes &dm, TSessao &sessao, const TMainSettings &settings, Navegacao &navegacao);

    void actParticipanteNovo();
    void actParticipanteAltera();
    void actParticipanteSalva();
    void actParticipanteCancela();
    void actParticipanteExclui();
    void BuscaPorNumId();
    void BuscaPorCodContribuinte();

    bool IncluindoPessoa() const { return m_incluindoPessoa; }
    // The enabled state of the actions, by the record's state.
    bool PodeIncluirOuExcluir() const { return !m_dm.EmEdicao(); }
    bool PodeSalvarOuCancelar() const { return m_dm.EmEdicao(); }

private:
    void busca(const QString &prompt, const QString &padrao, const QString &coluna, const QString &naoExiste,
               const QString &naoEncontrada);

    TdmParticipantes &m_dm;
    TSessao &m_sessao;
    const TMainSettings &m_settings;
    Navegacao &m_nav;
    bool m_incluindoPessoa = false;
};
