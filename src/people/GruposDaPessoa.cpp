/*
 * Fills the nodes below a person in the participants tree, one level at a time. Registra ties each
 * node kind to a builder, and the tree expansion calls it with the node being opened. Opening a
 * person creates the group nodes; opening a group queries its content, taking the person's code
 * from the group's parent. Relatives are added as person nodes themselves, so they open through
 * the same path.
 */
#include "people/GruposDaPessoa.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/ClockService.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/nodes/TFamiliar.h"
#include "mainwindow/nodes/TFuncao.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/peopletree/PersonIcons.h"
#include "mainwindow/qualifications/TiposDeQualificacao.h"
#include "people/dtmFamilias.h"

using namespace NodeKind;

namespace {

constexpr int kImagemGrupo = 46;
constexpr int kImagemRelacao = 88;
constexpr int kImagemEquipe = 1;

const QString kPermissaoFuncoes = QStringLiteral("Funções - Consultar funções do participante");

// The person a group node belongs to: its parent.
int pessoaDe(const NavTreeNode *grupo)
{
    // 0 stands for a group without a parent or whose parent carries no data.
    const NavTreeNode *pessoa = grupo->Parent();
    return pessoa && pessoa->Data() ? pessoa->Data()->Codigo() : 0;
}

} // namespace

GruposDaPessoa::GruposDaPessoa(CriaNosTreeViews &expansao, TdmFamilias &familias, TSessao &sessao,
                               const TMainSettings &settings, const ClockService *clock)
    : m_expansao(expansao), m_familias(familias), m_sessao(sessao), m_settings(settings), m_clock(clock)
{
}

void GruposDaPessoa::Registra()
{
    TreeBuilderRegistry &registry = m_expansao.Registry();
    const TreeId arvore = TreeId::tvParticipantes;
    registry.Registra(arvore, ntParticipante, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeParticipante(t, n); });
    registry.Registra(arvore, ntFamilia, [this](NavTreeModel &t, NavTreeNode *n) {
        // The relatives' builder needs the person's sex, which only a TParticipante parent can
        // give; under another parent the node is left as it is.
        const auto *pessoa = n->Parent() ? dynamic_cast<const TParticipante *>(n->Parent()->Data()) : nullptr;
        if (pessoa)
            CriaNosFamiliares(t, n, pessoa->Sexo());
    });
    registry.Registra(arvore, ntEquipes, [this](NavTreeModel &t, NavTreeNode *n) {
        // Acts only on a teams node directly under a person, since the query needs that person's
        // code.
        if (n->Parent() && n->Parent()->Kind() == ntParticipante)
            CriaNosEquipesDosParticipantes(t, n);
    });
    registry.Registra(arvore, ntGrupoFuncional, [this](NavTreeModel &t, NavTreeNode *n) { CriaNosFuncoesDoParticipante(t, n); });
}

void GruposDaPessoa::ExpandeParticipante(NavTreeModel &tree, NavTreeNode *node)
{
    const auto *pessoa = dynamic_cast<const TParticipante *>(node->Data());
    if (!pessoa)
        return;
    // The groups are rebuilt at each expansion, so opening a person again cannot duplicate them.
    tree.DeleteChildren(node);
    const int codigo = pessoa->Codigo();
    // Anything but "J" counts as a physical person, an empty type included.
    const bool fisica = pessoa->TipoPessoa() != QLatin1String("J");
    // The family group is created even when empty, with its flag telling whether there are
    // relatives. The teams group below is created only when the count finds a team, so its flag is
    // simply true.
    if (fisica)
        CriaNosTreeViews::CriaNoColetivo(tree, ntFamilia, QStringLiteral("Família"), node, kImagemGrupo, kImagemGrupo,
                                         m_familias.ExisteFamiliar(codigo));
    if (m_expansao.PossuiFilhos(QStringLiteral("SELECT Count(*) AS NumRec FROM EquipesXParticipantes "
                                               "WHERE CodParticipante = :codigo"),
                                {{QStringLiteral("codigo"), codigo}}))
        CriaNosTreeViews::CriaNoColetivo(tree, ntEquipes, QStringLiteral("Equipes"), node, kImagemGrupo, kImagemGrupo, true);
    // Without this permission the qualification groups are left out and their counts are not run.
    if (fisica && m_sessao.Permissoes().PossuiPermissao(kPermissaoFuncoes))
        adicionaGruposFuncionais(tree, node, codigo);
    tree.SetHasChildren(node, node->Count() > 0);
}

void GruposDaPessoa::adicionaGruposFuncionais(NavTreeModel &tree, NavTreeNode *node, int pessoa)
{
    for (const TiposDeQualificacao::Grupo &g : TiposDeQualificacao::Grupos()) {
        // One count per group, used only for the node's flag: a group with no qualification still
        // appears. The group's condition is joined to the SQL text, while the person's code is
        // bound as a parameter.
        const bool filhos = m_expansao.PossuiFilhos(
            QStringLiteral("SELECT Count(*) AS NumRec FROM Funcoes F INNER JOIN ParticipanteXFuncoes X "
                           "ON X.CodFuncao = F.Codigo WHERE X.CodParticipante = :pessoa AND ")
                + TiposDeQualificacao::CondicaoDoGrupo(g, QStringLiteral("F.TipoFuncao")),
            {{QStringLiteral("pessoa"), pessoa}});
        CriaNosTreeViews::CriaNoColetivo(tree, ntGrupoFuncional, QString::fromUtf8(g.legenda), node, g.icone, g.icone,
                                         filhos);
    }
}

// With ages switched off the caption is the bare name. Otherwise an unknown birth date gives "Ana
// (?)", and a computed age of 34 gives "Ana (34)".
QString GruposDaPessoa::legendaDoFamiliar(const QString &nome, const QVariant &dataNasc) const
{
    if (!m_settings.IdadeNoCadastro())
        return nome;
    const QDate nascimento = StoredDate::dateOf(dataNasc);
    if (!nascimento.isValid())
        return nome + QStringLiteral(" (?)");
    // A supplied clock decides what today is; the system date serves when there is none.
    const QDate hoje = m_clock ? m_clock->Today() : QDate::currentDate();
    return nome + QStringLiteral(" (") + QString::number(U_OV_VarConversion::IdadeN(nascimento, hoje)) + QLatin1Char(')');
}

void GruposDaPessoa::CriaNosFamiliares(NavTreeModel &tree, NavTreeNode *node, const QString &sexo)
{
    // A family already filled is kept, and only its flag is refreshed.
    if (node->Count() > 0) {
        tree.SetHasChildren(node, true);
        return;
    }
    const QVector<TdmFamilias::Familiar> familiares = m_familias.Familiares(pessoaDe(node), sexo);
    tree.BeginUpdate();
    NavTreeNode *grupo = nullptr;
    for (const TdmFamilias::Familiar &f : familiares) {
        // A new relationship node starts whenever the text differs from the current one, so the
        // list must arrive with equal relationships together. "Filho, Filho, Irmão" gives two
        // nodes, but "Filho, Irmão, Filho" would give three.
        if (!grupo || grupo->Text() != f.relacao)
            grupo = tree.Add(node, {f.relacao, std::make_unique<TFamiliar>(ntFamiliar, f.relacao, f.tipo, f.direcao),
                                    kImagemRelacao, kImagemRelacao, true});
        // A valid date of death selects the icon, together with the relative's sex.
        const int imagem = PersonIcons::IconePessoaFisica(f.sexo, StoredDate::dateOf(f.dataFalec).isValid());
        // The age goes into the caption only; the node's data keeps the plain name.
        tree.Add(grupo, {legendaDoFamiliar(f.nome, f.dataNasc),
                         std::make_unique<TParticipante>(ntParticipante, f.nome, f.sexo, f.tipoPessoa, f.codigo),
                         imagem, imagem, true});
    }
    tree.EndUpdate();
    tree.SetHasChildren(node, node->Count() > 0);
}

void GruposDaPessoa::CriaNosEquipesDosParticipantes(NavTreeModel &tree, NavTreeNode *node)
{
    // The LEFT JOIN keeps teams in which the person holds no function. Each membership is a row,
    // so a team appears once per function held. The query runs before the tree is touched: if it
    // throws, the old children remain and no update is left open.
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT E.Codigo, E.Nome, E.Obs, E.TipoEquipe, E.Externa, E.Virtual, E.CodEquipePai, "
                       "F.Nome AS Funcao FROM (EquipesXParticipantes X INNER JOIN Equipes E ON E.Codigo = X.CodEquipe) "
                       "LEFT JOIN Funcoes F ON F.Codigo = X.CodFuncao WHERE X.CodParticipante = :pessoa "
                       "ORDER BY E.Nome, F.Nome"),
        {{QStringLiteral("pessoa"), pessoaDe(node)}});
    tree.BeginUpdate();
    tree.DeleteChildren(node);
    for (int r = 0; r < rs.RecordCount(); ++r) {
        // Reads by column position, so the indexes used below depend on the order of the SELECT.
        const auto texto = [&](int c) { return rs.value(r, c).toString(); };
        const QString funcao = texto(7);
        auto equipe = std::make_unique<TEquipe>(ntEquipe, texto(1), QStringLiteral("Lider"), texto(3), texto(4), texto(5),
                                                rs.value(r, 0).toInt(), kCodigoNenhum, rs.value(r, 6).toInt());
        equipe->SetObs(texto(2));
        // A team "Coral" with the function "Regente" reads "Coral / Regente"; without a function
        // it reads "Coral".
        tree.Add(node, {funcao.isEmpty() ? texto(1) : texto(1) + QStringLiteral(" / ") + funcao, std::move(equipe),
                        kImagemEquipe, kImagemEquipe, false});
    }
    tree.EndUpdate();
}

void GruposDaPessoa::CriaNosFuncoesDoParticipante(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0) {
        tree.SetHasChildren(node, true);
        return;
    }
    // The group is found from the node's caption, so the text given by adicionaGruposFuncionais
    // must be one that RetornaCodGrupoFuncao recognises.
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT F.Nome, F.Codigo FROM (Funcoes F INNER JOIN ParticipanteXFuncoes X ON X.CodFuncao = F.Codigo) "
                       "INNER JOIN TiposFuncao T ON T.Codigo = F.TipoFuncao WHERE X.CodParticipante = :pessoa "
                       "AND T.Grupo = :grupo ORDER BY F.Nome"),
        {{QStringLiteral("pessoa"), pessoaDe(node)}, {QStringLiteral("grupo"), TiposDeQualificacao::RetornaCodGrupoFuncao(node->Text())}});
    tree.BeginUpdate();
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString nome = rs.value(r, 0).toString();
        // Each qualification takes over the icon of its group.
        tree.Add(node, {nome, std::make_unique<TFuncao>(ntFuncao, nome, rs.value(r, 1).toInt()), node->ImageIndex(),
                        node->ImageIndex(), false});
    }
    tree.EndUpdate();
    tree.SetHasChildren(node, node->Count() > 0);
}
