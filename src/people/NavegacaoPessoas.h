#pragma once

#include "people/AcoesParticipante.h"

#include <QPointer>

class NavTreeModel;
class NavTreeNode;
class RecordStateProtocol;
class TdmPopUps;
class TfraParticipante;
class U_ChangeNode;

// The person actions' view of the main window: the selected node of the
// active tree, the record state, the status bar and the person page.
class NavegacaoPessoas : public AcoesParticipante::Navegacao
{
public:
    NavegacaoPessoas(U_ChangeNode &nav, RecordStateProtocol &estado, TdmPopUps &menus);

    void SetPagina(TfraParticipante *pagina);
    // Shows the module's record on the person page, once the page exists.
    void CarregaPagina() override;

    void CriaNoProvisorio() override;
    void RemoveNoProvisorio() override;
    void AtualizaNo(const TdmParticipantes::NoGravado &no) override;
    void RemoveNoSelecionado() override;
    void MarcaEdicao(bool editando) override;
    QString LegendaSelecionada() const override;
    LegendaParticipante::Contexto ContextoLegenda() const override;
    void SelecionaRaiz() override;
    bool SelecionaPessoa(int codigo) override;
    void MostraFoco(const SalvaParticipante::Foco &foco) override;
    void FocaNome(bool trazAsPrimeirasAbas) override;
    void MostraPagina() override;
    void SetStatus(const QString &texto) override;
    void SetFormStatus(int status) override;

private:
    NavTreeNode *selecionado() const;

    U_ChangeNode &m_nav;
    RecordStateProtocol &m_estado;
    TdmPopUps &m_menus;
    QPointer<TfraParticipante> m_pagina;
};
