#pragma once

#include <QString>

#include <functional>

class AjusteDeSom;
class NavigationHost;
class NavTreeNode;
class RecordStateProtocol;
class TdmFuncoes;
class TMainSettings;
class TSessao;

// The sound-settings commands of a performer under an instrumental or vocal
// function of the qualifications tree ("Altera Ajuste de Som", "Salva",
// "Cancela"), and the person page's "Config. som" tab that they edit: it
// shows only on such a performer.
class AcoesAjusteDeSom
{
public:
    // What the commands need of the person page, once it exists.
    struct Pagina
    {
        std::function<void(bool visivel)> mostraAba;
        std::function<void()> ativaAba;  // shows the tab with the row being edited, the adjustment focused
    };

    static constexpr const char *kPermissao = "Pessoas - Alterar a configuração do som";

    AcoesAjusteDeSom(AjusteDeSom &dados, TdmFuncoes &funcoes, TSessao &sessao, const TMainSettings &settings,
                     RecordStateProtocol &estado, NavigationHost &host);

    void SetPagina(Pagina pagina) { m_pagina = std::move(pagina); }

    // A node was dispatched: the tab shows, on the performer's row, only for a performer.
    void AoDespachar(NavTreeNode *node);

    void actParticipanteXFuncaoAltera();
    void actParticipanteXFuncaoSalva();
    void actParticipanteXFuncaoCancela();

    // The commands show only on a performer; "Altera" works while browsing.
    bool Visivel() const;
    bool AlteraHabilitada() const;
    bool Editando() const;

private:
    // The performer selected and the code of the function above, or 0.
    int funcaoDoExecutante(const NavTreeNode *node) const;
    NavTreeNode *selecionado() const;
    void terminaEdicao();
    void mostraAba(bool visivel) const;

    AjusteDeSom &m_dados;
    TdmFuncoes &m_funcoes;
    TSessao &m_sessao;
    const TMainSettings &m_settings;
    RecordStateProtocol &m_estado;
    NavigationHost &m_host;
    Pagina m_pagina;
};
