/*
 * Builds the qualifications tree one level at a time: groups, then the items of a group, then the
 * collective nodes of an item, then the people or resource types below those. Registra gives the
 * expansion registry one builder for each node kind that can open. A builder takes its key from
 * the node or from its parent, so the upper levels must exist before the lower ones. The builders
 * written here return at once on a node that already has children, so a refresh has to delete them
 * first.
 */
#include "mainwindow/qualifications/ArvoreQualificacoes.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TFuncao.h"
#include "mainwindow/nodes/TTipoRecursoTecnico.h"
#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/qualifications/TiposDeQualificacao.h"

using namespace NodeKind;

namespace {

constexpr int kIconePessoas = 45;
constexpr int kIconeRecursos = 29;
const QString kPessoasConsultar = QStringLiteral("Pessoas - Consultar");

// Group nodes carry no code of their own, so the caption is their key. If a group node's text is
// changed, it no longer finds its group and cannot be filled.
const TiposDeQualificacao::Grupo *grupoDe(const NavTreeNode *node)
{
    return node ? TiposDeQualificacao::GrupoDaLegenda(node->Text()) : nullptr;
}

} // namespace

ArvoreQualificacoes::ArvoreQualificacoes(CriaNosTreeViews &expansao, TSessao &sessao, PeopleTree *pessoas)
    : m_expansao(expansao), m_sessao(sessao), m_pessoas(pessoas)
{
}

// The lambdas capture this object, so it must live as long as the registry may call them.
void ArvoreQualificacoes::Registra()
{
    TreeBuilderRegistry &registry = m_expansao.Registry();
    registry.Registra(TreeId::tvFuncoes, ntQualificacao,
                      [this](NavTreeModel &tree, NavTreeNode *node) { CriaNosTiposFuncao(tree, node); });
    registry.Registra(TreeId::tvFuncoes, ntGrupoFuncional,
                      [this](NavTreeModel &tree, NavTreeNode *node) { CriaNosFuncoesDeTipos(tree, node, true); });
    registry.Registra(TreeId::tvFuncoes, ntFuncao,
                      [this](NavTreeModel &tree, NavTreeNode *node) { CriaNosDaFuncao(tree, node); });
    registry.Registra(TreeId::tvFuncoes, ntPessoas, [this](NavTreeModel &tree, NavTreeNode *node) {
        // People are listed only to whoever may see them.
        if (!m_pessoas || !node->Parent() || !m_sessao.Permissoes().PossuiPermissao(kPessoasConsultar))
            return;
        // The "Pessoas" node is only a heading, so the code to filter by comes from the item above
        // it.
        m_pessoas->CriaNosParticipantes(tree, node, PeopleTree::Filtro::Funcao, node->Parent()->Data()->Codigo());
    });
    registry.Registra(TreeId::tvFuncoes, ntTiposRecursoTecnico,
                      [this](NavTreeModel &tree, NavTreeNode *node) { CriaNosTiposRecursoDaFuncao(tree, node); });
}

// The statement must return a count in its first field. A result that does not convert to a number
// counts as none.
bool ArvoreQualificacoes::existe(const QString &sql, int codigo) const
{
    return m_sessao.Conexao().Scalar(sql, {{QStringLiteral("codigo"), codigo}}).toInt() > 0;
}

void ArvoreQualificacoes::CriaNosTiposFuncao(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    std::vector<NavTreeModel::NovoNo> grupos;
    for (const TiposDeQualificacao::Grupo &g : TiposDeQualificacao::Grupos()) {
        // The condition already contains the type number, so the 0 selects nothing here. This runs
        // one count for each group whenever the root is filled.
        const bool comFilhos = existe(QStringLiteral("SELECT Count(*) FROM Funcoes WHERE ")
                                          + TiposDeQualificacao::CondicaoDoGrupo(g), 0);
        const QString legenda = QString::fromUtf8(g.legenda);
        // The group gets kCodigoNenhum as its code; later steps recognise it by the caption given
        // here, so that text must stay the one in the group table.
        grupos.push_back({legenda, std::make_unique<TBasicNode>(ntGrupoFuncional, legenda, kCodigoNenhum), g.icone,
                          g.icone, comFilhos});
    }
    tree.AddMany(node, std::move(grupos));
}

void ArvoreQualificacoes::CriaNosFuncoesDeTipos(NavTreeModel &tree, NavTreeNode *node, bool hasChildren)
{
    // A node whose text is no group caption is left as it is.
    const TiposDeQualificacao::Grupo *grupo = grupoDe(node);
    if (!grupo || node->Count() > 0)
        return;
    // For "Hobbies" the condition asks for type 25 alone; for "Funções Exercidas" it takes the
    // whole range of types below the first one not exercised.
    const JetRecordset funcoes = m_sessao.Conexao().Query(
        QStringLiteral("SELECT Codigo, Nome FROM Funcoes WHERE ") + TiposDeQualificacao::CondicaoDoGrupo(*grupo)
        + QStringLiteral(" ORDER BY Nome"));
    std::vector<NavTreeModel::NovoNo> itens;
    // Fields are read by position, 0 for Codigo and 1 for Nome, so the order in the SELECT must
    // stay.
    for (const QVector<QVariant> &f : funcoes.rows()) {
        const QString nome = f.at(1).toString();
        itens.push_back({nome, std::make_unique<TFuncao>(ntFuncao, nome, f.at(0).toInt()), grupo->icone, grupo->icone,
                         hasChildren});
    }
    tree.AddMany(node, std::move(itens));
    // The expand mark was set from an earlier count. Setting it from the real number of children
    // clears it when the group has become empty since.
    tree.SetHasChildren(node, node->Count() > 0);
}

void ArvoreQualificacoes::CriaNosDaFuncao(NavTreeModel &tree, NavTreeNode *node)
{
    if (!node->Data() || node->Count() > 0)
        return;
    const int codigo = node->Data()->Codigo();
    // The count decides only the last argument; the node is requested even when nobody holds the
    // item.
    CriaNosTreeViews::CriaNoColetivo(
        tree, ntPessoas, QStringLiteral("Pessoas"), node, kIconePessoas, kIconePessoas,
        existe(QStringLiteral("SELECT Count(*) FROM ParticipanteXFuncoes WHERE CodFuncao = :codigo"), codigo));
    // The group is found through the parent's caption. Type 0 marks the group of exercised
    // functions, the only one whose items get the materials node.
    const TiposDeQualificacao::Grupo *grupo = grupoDe(node->Parent());
    if (grupo && grupo->tipo == 0)
        CriaNosTreeViews::CriaNoColetivo(
            tree, ntTiposRecursoTecnico, QStringLiteral("Necessidades Materiais"), node, kIconeRecursos,
            kIconeRecursos,
            existe(QStringLiteral("SELECT Count(*) FROM FuncoesXTiposRecurso WHERE CodFuncao = :codigo"), codigo));
}

// The node is the "Necessidades Materiais" heading, so the function's code is taken from its
// parent, and without a parent that has data nothing is read.
void ArvoreQualificacoes::CriaNosTiposRecursoDaFuncao(NavTreeModel &tree, NavTreeNode *node)
{
    if (!node->Parent() || !node->Parent()->Data() || node->Count() > 0)
        return;
    // The inner join leaves out links whose resource type is not in TiposRecursoTecnico.
    const JetRecordset tipos = m_sessao.Conexao().Query(
        QStringLiteral("SELECT T.Codigo, T.Nome FROM TiposRecursoTecnico T INNER JOIN FuncoesXTiposRecurso F "
                       "ON F.CodTipoRecurso = T.Codigo WHERE F.CodFuncao = :codigo ORDER BY T.Nome"),
        {{QStringLiteral("codigo"), node->Parent()->Data()->Codigo()}});
    std::vector<NavTreeModel::NovoNo> itens;
    for (const QVector<QVariant> &t : tipos.rows()) {
        const QString nome = t.at(1).toString();
        // Resource types are the last level, so they are added without an expand mark.
        itens.push_back({nome, std::make_unique<TTipoRecursoTecnico>(ntTipoRecursoTecnico, nome, t.at(0).toInt()),
                         kIconeRecursos, kIconeRecursos, false});
    }
    tree.AddMany(node, std::move(itens));
    tree.SetHasChildren(node, node->Count() > 0);
}
