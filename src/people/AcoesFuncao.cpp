/*
 * Carries out the commands on qualifications: creating, changing, deleting, saving and cancelling
 * one, and linking it to people and to kinds of material resource. Each record command builds a
 * short-lived EntityEditor from the rules of regras(), so an edit lives on between commands in the
 * dataset and the record state, not in this class. The link commands pass table, columns and codes
 * to EntidadesFilhas. What a command applies to is read from the selected node and the nodes above
 * it, and a selection that does not fit ends the command quietly.
 */
#include "people/AcoesFuncao.h"

#include "core/db/JetDataset.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "mainwindow/links/EntidadesFilhas.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/qualifications/TiposDeQualificacao.h"
#include "mainwindow/recordstate/EntityEditor.h"
#include "mainwindow/recordstate/JetDatasetRecord.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "people/dtmFuncoes.h"

using namespace NodeKind;

namespace {

// A group is recognised by its caption, so the node's text has to match the one
// TiposDeQualificacao knows. A null node or another kind gives null, which lets callers pass the
// selection unchecked.
const TiposDeQualificacao::Grupo *grupoDe(const NavTreeNode *node)
{
    return node && node->Kind() == ntGrupoFuncional ? TiposDeQualificacao::GrupoDaLegenda(node->Text()) : nullptr;
}

int codigoDe(const NavTreeNode *node)
{
    return node && node->Data() ? node->Data()->Codigo() : kCodigoNenhum;
}

// Skips the group node in between: from a function to its person, or from a resource type to its
// function.
const NavTreeNode *avo(const NavTreeNode *node)
{
    return node && node->Parent() ? node->Parent()->Parent() : nullptr;
}

} // namespace

AcoesFuncao::AcoesFuncao(TdmFuncoes &dm, TSessao &sessao, RecordStateProtocol &estado, NavigationHost &host,
                         EntidadesFilhas &filhas)
    : m_dm(dm), m_sessao(sessao), m_estado(estado), m_host(host), m_filhas(filhas)
{
}

NavTreeModel *AcoesFuncao::arvore() const
{
    return m_host.TreeViewAtual();
}

NavTreeNode *AcoesFuncao::selecionado() const
{
    NavTreeModel *tree = arvore();
    return tree ? tree->Selected() : nullptr;
}

bool AcoesFuncao::pode(const QString &processo) const
{
    return m_sessao.Permissoes().PossuiPermissao(processo);
}

bool AcoesFuncao::Navegando() const
{
    // Both the form and the functions dataset must be at rest; a dataset in any state but Browse
    // blocks new commands.
    return m_estado.Navegando() && m_dm.cdsFuncoes().state() == JetDataset::State::Browse;
}

bool AcoesFuncao::Editando() const
{
    const JetDataset::State s = m_dm.cdsFuncoes().state();
    return s == JetDataset::State::Edit || s == JetDataset::State::Insert;
}

// The rules of the catalogue, with the caption and icon of a new item under
// the selected group.
EntityRules AcoesFuncao::regras() const
{
    // Built afresh for each command, because the caption and icon at the end depend on what is
    // selected at that moment.
    EntityRules r;
    r.kind = ntFuncao;
    r.pagina = QStringLiteral("Funcao");
    r.permissaoIncluir = QStringLiteral("Funções - Incluir funções");
    r.statusIncluindo = QStringLiteral("Incluindo qualificação...");
    r.confirmaExclusao = QStringLiteral("Confirma a exclusão da função");
    r.alteradoPorOutro = QStringLiteral("Esta função foi alterada ou excluída por outro usuário!");
    r.dependentes = TdmFuncoes::RecusasDeExclusao();
    // Supplies the "codigo" parameter for the checks that can refuse a deletion.
    r.parametrosDependentes = [](const TBasicNode &node) { return QVariantMap{{"codigo", node.Codigo()}}; };
    // On a function node, as when altering or deleting, there is no group and both fields keep
    // their defaults.
    if (const TiposDeQualificacao::Grupo *g = grupoDe(selecionado())) {
        r.legendaProvisoria = QString::fromUtf8(g->provisoria);
        r.icone = g->icone;
    }
    return r;
}

void AcoesFuncao::Posiciona(const NavTreeNode *node)
{
    // Moves the dataset only while browsing, so a row being edited is never left behind.
    if (node && node->Data() && m_estado.Navegando() && codigoDe(node) != kCodigoNenhum)
        m_dm.cdsFuncoes().Locate(QStringLiteral("Codigo"), codigoDe(node));
}

void AcoesFuncao::actFuncaoNova()
{
    const TiposDeQualificacao::Grupo *g = grupoDe(selecionado());
    if (!g || !Navegando())
        return;
    EntityEditor editor(m_estado, m_host, m_sessao.Mensagens(), m_dm.Registro(), regras());
    editor.Novo();
    // Novo can end without starting an insertion; the flag and the field below are set only once
    // the record is really being inserted.
    if (m_estado.FormStatus() != stIncluindo)
        return;
    m_estado.SetIncluindoFuncao(true);
    // A group of type 0 leaves TipoFuncao untouched; a group of type 2, say, writes 2 into the new
    // record.
    if (g->tipo != 0)
        m_dm.cdsFuncoes().SetFieldValue(QStringLiteral("TipoFuncao"), g->tipo);
}

void AcoesFuncao::actFuncaoAltera()
{
    const NavTreeNode *node = selecionado();
    if (!node || node->Kind() != ntFuncao || !Navegando() || !pode(QStringLiteral("Funções - Alterar funções")))
        return;
    m_estado.SetStatusText(QStringLiteral("Alterando função..."));
    // The dataset may stand on another row than the tree, so it is moved to the selected function
    // before the editor opens the current record.
    Posiciona(node);
    EntityEditor(m_estado, m_host, m_sessao.Mensagens(), m_dm.Registro(), regras()).Altera();
}

void AcoesFuncao::actFuncaoExclui()
{
    const NavTreeNode *node = selecionado();
    if (!node || node->Kind() != ntFuncao || !Navegando() || !pode(QStringLiteral("Funções - Excluir funções")))
        return;
    m_estado.SetStatusText(QStringLiteral("Excluindo função..."));
    // Has to come before Exclui, for the same reason as in actFuncaoAltera: the deletion works on
    // the dataset's current row.
    Posiciona(node);
    EntityEditor(m_estado, m_host, m_sessao.Mensagens(), m_dm.Registro(), regras()).Exclui();
}

void AcoesFuncao::terminaEdicao()
{
    // If a save does not go through, the record is still being edited and the insertion flag has
    // to stay.
    if (!m_estado.EditandoRegistro())
        m_estado.SetIncluindoFuncao(false);
}

void AcoesFuncao::actFuncaoSalva()
{
    EntityEditor(m_estado, m_host, m_sessao.Mensagens(), m_dm.Registro(), regras()).Salva();
    terminaEdicao();
}

void AcoesFuncao::actFuncaoCancela()
{
    EntityEditor(m_estado, m_host, m_sessao.Mensagens(), m_dm.Registro(), regras()).Cancela();
    terminaEdicao();
}

QString AcoesFuncao::LegendaNova() const
{
    const TiposDeQualificacao::Grupo *g = grupoDe(selecionado());
    return g ? QString::fromUtf8(g->provisoria) : QString();
}

QString AcoesFuncao::LegendaAdiciona() const
{
    const NavTreeNode *node = selecionado();
    const TiposDeQualificacao::Grupo *g = grupoDe(node);
    // The group's parent is the person whom the caption names.
    if (!g || !node->Parent())
        return QString();
    return QString::fromUtf8(g->adiciona) + QStringLiteral(" a ") + node->Parent()->Data()->Nome();
}

QString AcoesFuncao::LegendaRemove() const
{
    const NavTreeNode *node = selecionado();
    const TiposDeQualificacao::Grupo *g = node ? grupoDe(node->Parent()) : nullptr;
    const NavTreeNode *pessoa = avo(node);
    if (!g || !pessoa || !pessoa->Data())
        return QString();
    // No space is added before the opening quote, so the group's text has to end with its own.
    return QString::fromUtf8(g->remove) + QLatin1Char('"') + node->Text() + QStringLiteral("\" de ")
           + pessoa->Data()->Nome();
}

void AcoesFuncao::actParticipanteNovaFuncao()
{
    if (!grupoDe(selecionado())
        || !pode(QStringLiteral("Pessoas - Atribuir função a pessoa")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo funções para o participante..."));
    // The chooser is optional; without it the command only sets and clears the status text.
    if (m_mostraEscolha)
        m_mostraEscolha();
    m_estado.SetStatusText(QString());
}

void AcoesFuncao::actFuncaoRemove()
{
    NavTreeModel *tree = arvore();
    const NavTreeNode *node = selecionado();
    const NavTreeNode *pessoa = avo(node);
    if (!tree || !node || node->Kind() != ntFuncao || !pessoa
        || !pode(QStringLiteral("Pessoas - Remover função")))
        return;
    m_estado.SetStatusText(QStringLiteral("Removendo função..."));
    // Both codes are read before the removal, which may take the selected node out of the tree.
    const int codFuncao = codigoDe(node);
    const int codParticipante = codigoDe(pessoa);
    // RecusaRemocao has the last word: when it returns true the link stays. The status text is
    // cleared either way.
    if (!m_dm.RecusaRemocao(codParticipante, codFuncao))
        m_filhas.RemoveEntidadeFilha(*tree, {QStringLiteral("ParticipanteXFuncoes"), QStringLiteral("CodFuncao"),
                                             QStringLiteral("CodParticipante")},
                                     codFuncao, codParticipante);
    m_estado.SetStatusText(QString());
}

void AcoesFuncao::actFuncaoAdicionaTipoRecusoTecnico()
{
    NavTreeModel *tree = arvore();
    const NavTreeNode *node = selecionado();
    if (!tree || !node || node->Kind() != ntTiposRecursoTecnico || !node->Parent()
        || !pode(QStringLiteral("Funções - Adicionar recursos necessários")))
        return;
    EntidadesFilhas::Inclusao inclusao;
    // The link table, then the column of the child, then that of the parent.
    inclusao.ligacao = {QStringLiteral("FuncoesXTiposRecurso"), QStringLiteral("CodTipoRecurso"),
                        QStringLiteral("CodFuncao")};
    // The selected node is the group of resource types, so the function's code comes from its
    // parent.
    inclusao.chavePai = codigoDe(node->Parent());
    inclusao.duplicada = QStringLiteral(
        "Você escolheu um tipo de recurso material que já foi relacionado à função selecionada!");
    inclusao.sqlCandidatos = QStringLiteral("SELECT Codigo, Nome FROM TiposRecursoTecnico ORDER BY Nome");
    inclusao.titulo = QStringLiteral(" Tipos de Recurso Material ");
    m_filhas.IncluiEntidadeFilha(*tree, inclusao);
}

void AcoesFuncao::actFuncaoRemoveTipoRecusoTecnico()
{
    NavTreeModel *tree = arvore();
    const NavTreeNode *node = selecionado();
    const NavTreeNode *funcao = avo(node);
    if (!tree || !node || node->Kind() != ntTipoRecursoTecnico || !funcao
        || !pode(QStringLiteral("Funções - Remover recursos necessários")))
        return;
    // The codes follow the order of the columns, child first: the resource type, then the function
    // found two levels up.
    m_filhas.RemoveEntidadeFilha(*tree, {QStringLiteral("FuncoesXTiposRecurso"), QStringLiteral("CodTipoRecurso"),
                                         QStringLiteral("CodFuncao")},
                                 codigoDe(node), codigoDe(funcao));
}
