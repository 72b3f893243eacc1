/*
 * Ties the sound setting of a performer to the functions tree and the page that shows it.
 * AoDespachar places the data on the person and function of the given node and shows or hides the
 * tab; actParticipanteXFuncaoAltera starts an edit, and the save and cancel actions end it through
 * terminaEdicao. During the edit the selected node carries a mark and the form status is
 * stAlterando.
 */
#include "people/AcoesAjusteDeSom.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "people/AjusteDeSom.h"
#include "people/dtmFuncoes.h"

using namespace NodeKind;

namespace {
constexpr int kNivelDoExecutante = 4;  // root, group, function, "Pessoas", person
constexpr int kMarcaEmEdicao = 1;
constexpr int kSemMarca = -1;
} // namespace

AcoesAjusteDeSom::AcoesAjusteDeSom(AjusteDeSom &dados, TdmFuncoes &funcoes, TSessao &sessao,
                                   const TMainSettings &settings, RecordStateProtocol &estado, NavigationHost &host)
    : m_dados(dados), m_funcoes(funcoes), m_sessao(sessao), m_settings(settings), m_estado(estado), m_host(host)
{
}

// Null when another tree is current, so the edit cannot be started outside tvFuncoes.
NavTreeNode *AcoesAjusteDeSom::selecionado() const
{
    NavTreeModel *tree = m_host.TreeViewAtual();
    return tree && tree->Id() == TreeId::tvFuncoes ? tree->Selected() : nullptr;
}

// Returns the code of the function the person stands under, or 0 for a node that is not a
// performer. The level test comes first because it assures the two parents climbed below: person,
// "Pessoas", function.
int AcoesAjusteDeSom::funcaoDoExecutante(const NavTreeNode *node) const
{
    if (!node || node->Level() != kNivelDoExecutante || node->Kind() != ntParticipante || !node->Data())
        return 0;
    const NavTreeNode *funcao = node->Parent()->Parent();
    if (funcao->Kind() != ntFuncao || !funcao->Data())
        return 0;
    const int tipo = m_funcoes.RetornaTipoFuncao(funcao->Data()->Codigo());
    // Instrumental and vocal functions.
    return tipo == 1 || tipo == 2 ? funcao->Data()->Codigo() : 0;
}

void AcoesAjusteDeSom::mostraAba(bool visivel) const
{
    if (m_pagina.mostraAba)
        m_pagina.mostraAba(visivel);
}

void AcoesAjusteDeSom::AoDespachar(NavTreeNode *node)
{
    NavTreeModel *tree = m_host.TreeViewAtual();
    const int funcao = tree && tree->Id() == TreeId::tvFuncoes ? funcaoDoExecutante(node) : 0;
    if (funcao)
        m_dados.Posiciona(node->Data()->Codigo(), funcao);
    mostraAba(funcao != 0);
}

bool AcoesAjusteDeSom::Visivel() const
{
    return funcaoDoExecutante(selecionado()) != 0;
}

bool AcoesAjusteDeSom::AlteraHabilitada() const
{
    return m_estado.Navegando() && !m_dados.Editando() && m_dados.TemLinha() && Visivel();
}

bool AcoesAjusteDeSom::Editando() const
{
    return m_dados.Editando();
}

void AcoesAjusteDeSom::actParticipanteXFuncaoAltera()
{
    if (!AlteraHabilitada() || !m_sessao.Permissoes().PossuiPermissao(QString::fromUtf8(kPermissao)))
        return;
    m_estado.SetStatusText(QStringLiteral("Alterando ajuste de som do participante..."));
    // AlteraHabilitada has already required a performer selected in tvFuncoes, so neither the tree
    // nor the node is null here.
    NavTreeNode *node = selecionado();
    m_host.TreeViewAtual()->SetStateIndex(node, kMarcaEmEdicao);
    m_host.MostraPagina(QStringLiteral("Participante"));
    mostraAba(true);
    m_dados.Altera(m_settings.ConfigSomMesa());
    if (m_pagina.ativaAba)
        m_pagina.ativaAba();
    m_estado.SetFormStatus(stAlterando);
}

void AcoesAjusteDeSom::terminaEdicao()
{
    // Clears the mark on the node selected now, so it must run before the selection moves
    // elsewhere.
    if (NavTreeNode *node = selecionado())
        m_host.TreeViewAtual()->SetStateIndex(node, kSemMarca);
    m_estado.SetFormStatus(stNavegando);
}

void AcoesAjusteDeSom::actParticipanteXFuncaoSalva()
{
    if (!Editando())
        return;
    switch (m_dados.Salva()) {
    case AjusteDeSom::Resultado::Falhou:
        // The edit stays open, with mark and status unchanged, so the user can try again or
        // cancel.
        return;
    case AjusteDeSom::Resultado::Excluido: {
        terminaEdicao();
        NavTreeModel *tree = m_host.TreeViewAtual();
        // The setting is gone, so the selection goes up to the person's parent, and the tree is
        // refreshed if that move succeeds.
        if (NavTreeNode *node = selecionado(); node && tree->Select(node->Parent()))
            m_host.AtualizaNoArvore();
        return;
    }
    // Saving without a change ends the edit the same way as a real save.
    case AjusteDeSom::Resultado::Gravado:
    case AjusteDeSom::Resultado::SemMudanca:
        terminaEdicao();
        return;
    }
}

void AcoesAjusteDeSom::actParticipanteXFuncaoCancela()
{
    if (!Editando())
        return;
    m_dados.Cancela();
    terminaEdicao();
}
