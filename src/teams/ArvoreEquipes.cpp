/*
 * Fills the nodes of three trees one level at a time, when a node is expanded: Registra binds a
 * builder to each tree and node kind, and the builder queries the database with the code held in
 * the node's data and adds children. A class group or cell gets three counted groups, whose people
 * are read only when a group is itself opened; other teams get sub-teams and then people. The
 * flags OrganogramaSemPessoas and RedeComPessoas of m_arvores decide whether people appear. Some
 * builders clear the node first and others stop when it already has children, because the helpers
 * that add nodes only append.
 */
#include "teams/ArvoreEquipes.h"

#include "core/db/JetConnection.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TParticipanteXFuncaoXEquipe.h"
#include "mainwindow/peopletree/PersonIcons.h"

#include <QDate>
#include <QSet>

using namespace NodeKind;

namespace {

constexpr int kImagemEquipe = 1;
constexpr int kImagemGrupoDeFornecedores = 55;
constexpr int kImagemGrupoDaTurma = 45;

// The people columns every member statement returns, in this order.
const QString kColunasPessoa = QStringLiteral(
    "Participantes.Codigo, Participantes.Nome, Participantes.Sexo, Participantes.CodVinculo, "
    "Participantes.TipoPessoa, Participantes.DataNasc, Participantes.DataFalec");

// Null for a null node as well as for a node whose data is not a team, so callers can pass a
// parent without checking it first.
const TEquipe *equipeDe(const NavTreeNode *node)
{
    return node ? dynamic_cast<const TEquipe *>(node->Data()) : nullptr;
}

// A node that is not a team gives an empty type, which matches none of the letters the callers
// compare with.
QString tipoDe(const NavTreeNode *node)
{
    const TEquipe *e = equipeDe(node);
    return e ? e->Tipo() : QString();
}

// Reads the row by position, so it depends on the order of kColunasPessoa: 2 is the sex, 3 the
// bond, 4 the person type and 6 the date of death. Reordering those columns changes the icons
// without any error.
int imagemDaPessoa(const QVector<QVariant> &r)
{
    if (r.at(4).toString() == QLatin1String("J"))
        return PersonIcons::RetornaIconePessoaJuridica(r.at(3).toString());
    // Only whether a date of death is present matters here, not its value.
    return PersonIcons::IconePessoaFisica(r.at(2).toString(), !r.at(6).isNull());
}

} // namespace

ArvoreEquipes::ArvoreEquipes(JetConnection &db, TPermissoes &permissoes, const TMainSettings &settings,
                             CriaNosTreeViews &arvores)
    : m_db(db), m_permissoes(permissoes), m_settings(settings), m_arvores(arvores)
{
}

void ArvoreEquipes::Registra(TreeBuilderRegistry &registry)
{
    // The lambdas keep this object's address, so it has to outlive every use the registry makes of
    // them. ntEquipe is registered twice, with a different builder for the chart and for the
    // suppliers tree.
    registry.Registra(TreeId::tvEquipes, ntEquipe, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeEquipe(t, n); });
    // One builder serves the three group kinds and tells them apart by the node's Kind().
    for (quint8 grupo : {quint8(ntAlunosMatriculados), quint8(ntLideranca), quint8(ntVisitantes)})
        registry.Registra(TreeId::tvEquipes, grupo, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeGrupoDaTurma(t, n); });
    registry.Registra(TreeId::tvFornecedores, ntEquipe,
                      [this](NavTreeModel &t, NavTreeNode *n) { ExpandeFornecedores(t, n); });
    registry.Registra(TreeId::tvRede, ntParticipante, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeRede(t, n); });
}

// A result that is null or not a number becomes 0, so callers can compare with > 0 directly.
int ArvoreEquipes::conta(const QString &sql, const QVariantMap &params)
{
    return m_db.Scalar(sql, params).toInt();
}

// Decides whether a new node can be opened before its children exist. The second count runs only
// when the first finds no sub-team. With DeQualquerEstado an inactive sub-team is enough, although
// criaEquipesFilhas lists active ones; opening such a node then sets its mark from the children
// really added.
bool ArvoreEquipes::temFilhas(int codEquipe, Filhas contagem)
{
    const QVariantMap c{{QStringLiteral("codigo"), codEquipe}};
    const QString ativas = contagem == Filhas::Ativas ? QStringLiteral(" AND Ativa = 'S'") : QString();
    return conta(QStringLiteral("SELECT Count(*) FROM Equipes WHERE CodEquipePai = :codigo") + ativas, c) > 0
        || conta(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :codigo"), c) > 0;
}

// Without the permission the node is left as it was. Class groups and cells are rebuilt on every
// expansion, which refreshes their counts, while other teams are filled once.
void ArvoreEquipes::ExpandeEquipe(NavTreeModel &tree, NavTreeNode *node)
{
    if (!m_permissoes.PossuiPermissao(QStringLiteral("Equipes - Consultar")))
        return;
    const QString tipo = tipoDe(node);
    const bool turmaOuCelula = tipo == QLatin1String("U") || tipo == QLatin1String("C");
    // With people hidden, a class group or cell goes on to the ordinary path below and shows only
    // its sub-teams.
    if (turmaOuCelula && !m_arvores.OrganogramaSemPessoas) {
        criaGruposDaTurma(tree, node, tipo == QLatin1String("C"));
        return;
    }
    // Has to stay after the class group branch, which rebuilds, and before the helpers below,
    // which append: without it a second expansion would list everything twice.
    if (node->Count() > 0)
        return;
    criaEquipesFilhas(tree, node, kImagemEquipe, Filhas::DeQualquerEstado);
    // A node at level 0 gets sub-teams but no people. Sub-teams are added first, so they stand
    // above the people.
    if (node->Level() > 0 && !m_arvores.OrganogramaSemPessoas)
        criaPessoas(tree, node, membros(node->Data()->Codigo(), QString()), node->Data()->Codigo(), node->Text());
}

// The permission governs the suppliers alone; the sub-groups are added whether or not it is held.
// Here temFilhas counts active sub-groups only.
void ArvoreEquipes::ExpandeFornecedores(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    criaEquipesFilhas(tree, node, kImagemGrupoDeFornecedores, Filhas::Ativas);
    if (m_permissoes.PossuiPermissao(QStringLiteral("Fornecedores - Consultar")))
        criaPessoas(tree, node, membros(node->Data()->Codigo(), QString()), node->Data()->Codigo(), node->Text());
}

// The active sub-teams in name order. A class group or a cell always opens,
// onto its three groups; under a course every class group does.
void ArvoreEquipes::criaEquipesFilhas(NavTreeModel &tree, NavTreeNode *node, int imagem, Filhas contagem)
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Codigo, Nome, TipoEquipe, Externa, Virtual, CodEquipePai FROM Equipes "
                       "WHERE CodEquipePai = :codigo AND Ativa = 'S' ORDER BY Nome"),
        {{QStringLiteral("codigo"), node->Data()->Codigo()}});
    // The type of the node being opened, not of its sub-teams: under type "A" each child is marked
    // as openable.
    const bool curso = tipoDe(node) == QLatin1String("A");
    tree.BeginUpdate();
    for (const QVector<QVariant> &r : rs.rows()) {
        const int codigo = r.at(0).toInt();
        const QString tipo = r.at(2).toString();
        // The cheap tests come first, so temFilhas and its queries run only for teams they do not
        // settle. For example, a "U" team with people shown opens without a query, while the same
        // team with OrganogramaSemPessoas set is left to temFilhas.
        const bool abre = curso || ((tipo == QLatin1String("U") || tipo == QLatin1String("C")) && !m_arvores.OrganogramaSemPessoas)
            || temFilhas(codigo, contagem);
        tree.Add(node, {r.at(1).toString(),
                        std::make_unique<TEquipe>(ntEquipe, r.at(1).toString(), QStringLiteral("Lider"), tipo,
                                                  r.at(3).toString(), r.at(4).toString(), codigo, -9999,
                                                  r.at(5).toInt()),
                        imagem, imagem, abre});
    }
    tree.EndUpdate();
    // Replaces the guess made when the node was created: a node that turned out to have no
    // children loses its mark.
    tree.SetHasChildren(node, node->Count() > 0);
}

// The LEFT JOIN keeps members without a function, whose last two columns are then null. A person
// with two functions gives two rows. The condition is pasted into the statement as it stands, so
// it has to be fixed SQL text beginning with " AND", never something typed by a user. The
// function's code and name follow the seven people columns, at positions 7 and 8.
JetRecordset ArvoreEquipes::membros(int codEquipe, const QString &condicao)
{
    return m_db.Query(QStringLiteral("SELECT DISTINCT ") + kColunasPessoa
                          + QStringLiteral(", EquipesXParticipantes.CodFuncao, Funcoes.Nome AS NomeFuncao "
                                           "FROM (EquipesXParticipantes INNER JOIN Participantes ON "
                                           "Participantes.Codigo = EquipesXParticipantes.CodParticipante) "
                                           "LEFT JOIN Funcoes ON Funcoes.Codigo = EquipesXParticipantes.CodFuncao "
                                           "WHERE EquipesXParticipantes.CodEquipe = :codigo")
                          + condicao + QStringLiteral(" ORDER BY Participantes.Nome, Funcoes.Nome"),
                      {{QStringLiteral("codigo"), codEquipe}});
}

// Persons marked present who are not members and whose tie to the team has
// not been ended by one of the history types.
JetRecordset ArvoreEquipes::visitantes(int codEquipe, const QString &legenda, const QVariantMap &tipos)
{
    // The keys of tipos become parameter names: {saida, fim} yields "IN (:fim, :saida)", as the
    // map is sorted by key. The map must not be empty, since "IN ()" is not valid SQL, nor use the
    // keys "codigo" and "legenda", which are set here. The history is matched by the team's
    // caption and not by its code, so legenda has to be the text stored in Complemento.
    QVariantMap p = tipos;
    p.insert(QStringLiteral("codigo"), codEquipe);
    p.insert(QStringLiteral("legenda"), legenda);
    QStringList nomes;
    for (auto it = tipos.cbegin(); it != tipos.cend(); ++it)
        nomes << QLatin1Char(':') + it.key();
    return m_db.Query(QStringLiteral("SELECT DISTINCT ") + kColunasPessoa
                          + QStringLiteral(" FROM PresencaClasse INNER JOIN Participantes ON "
                                           "Participantes.Codigo = PresencaClasse.CodParticipante "
                                           "WHERE PresencaClasse.CodEquipe = :codigo AND PresencaClasse.Presente = 'S' "
                                           "AND PresencaClasse.CodParticipante NOT IN (SELECT CodParticipante FROM "
                                           "EquipesXParticipantes WHERE CodEquipe = :codigo) "
                                           "AND PresencaClasse.CodParticipante NOT IN (SELECT CodParticipante FROM "
                                           "Historico WHERE Complemento = :legenda AND CodTipoHistorico IN (")
                          + nomes.join(QStringLiteral(", ")) + QStringLiteral(")) ORDER BY Participantes.Nome"),
                      p);
}

// All counts are read before the old groups are removed. Leaders are the membership rows with a
// function and enrolled members those without one, the same split ExpandeGrupoDaTurma uses to list
// them.
void ArvoreEquipes::criaGruposDaTurma(NavTreeModel &tree, NavTreeNode *node, bool celula)
{
    const int codigo = node->Data()->Codigo();
    const QVariantMap c{{QStringLiteral("codigo"), codigo}};
    const int lideres = conta(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :codigo "
                                             "AND CodFuncao Is Not Null"), c);
    const int alunos = conta(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :codigo "
                                            "AND CodFuncao Is Null"), c);
    // The count leaves out those who left by the exit type only (a cell's own
    // for a cell), and counts names.
    const int saida = celula ? m_settings.CodTipoHistoricoSaidaDeCelula() : m_settings.CodTipoHistoricoSaidaDeTreinamento();
    const JetRecordset vis = visitantes(codigo, node->Text(), {{QStringLiteral("saida"), saida}});
    // Two visitors with the same name count once here, though each has a node of their own when
    // the group is opened.
    QSet<QString> nomes;
    for (const QVector<QVariant> &r : vis.rows())
        nomes.insert(r.at(1).toString());
    const QString membros = celula ? QStringLiteral("Membros d") + m_settings.ArtigoDefCelula() + QLatin1Char(' ')
                                         + m_settings.NomeCelulaSingular().toLower()
                                   : QStringLiteral("Alunos Matriculados");
    tree.BeginUpdate();
    // Dropping the old groups first keeps a repeated expansion from showing six groups instead of
    // three.
    tree.DeleteChildren(node);
    auto grupo = [&](quint8 kind, const QString &caption, int n) {
        // An empty group is still shown, as "Visitantes (0)", but cannot be opened.
        CriaNosTreeViews::CriaNoColetivo(tree, kind, caption + QStringLiteral(" (%1)").arg(n), node,
                                         kImagemGrupoDaTurma, kImagemGrupoDaTurma, n > 0);
    };
    grupo(ntLideranca, QStringLiteral("Liderança"), lideres);
    grupo(ntAlunosMatriculados, membros, alunos);
    grupo(ntVisitantes, QStringLiteral("Visitantes"), int(nomes.size()));
    tree.EndUpdate();
    tree.SetHasChildren(node, true);
}

// The group node is only a heading, so the team's code, type and name are taken from its parent.
// Nothing is touched when the parent is not a team or people are hidden.
void ArvoreEquipes::ExpandeGrupoDaTurma(NavTreeModel &tree, NavTreeNode *node)
{
    NavTreeNode *equipe = node->Parent();
    if (!equipe || !equipeDe(equipe) || m_arvores.OrganogramaSemPessoas)
        return;
    const int codigo = equipe->Data()->Codigo();
    const bool celula = tipoDe(equipe) == QLatin1String("C");
    JetRecordset rs;
    if (node->Kind() == ntVisitantes) {
        // The list excludes two history types where the count in criaGruposDaTurma excludes one,
        // so the number in the caption can differ from the people listed.
        rs = visitantes(codigo, equipe->Text(),
                        {{QStringLiteral("saida"), celula ? m_settings.CodTipoHistoricoSaidaDeCelula()
                                                          : m_settings.CodTipoHistoricoSaidaDeTreinamento()},
                         {QStringLiteral("fim"), celula ? m_settings.CodTipoHistoricoFimDeAtividadeEmCelula()
                                                        : m_settings.CodTipoHistoricoFimDeAtividadeEmTreinamento()}});
    } else {
        rs = membros(codigo, node->Kind() == ntLideranca
                                 ? QStringLiteral(" AND EquipesXParticipantes.CodFuncao Is Not Null")
                                 : QStringLiteral(" AND EquipesXParticipantes.CodFuncao Is Null"));
    }
    tree.BeginUpdate();
    // criaPessoas only appends, so the people of an earlier expansion have to go first.
    tree.DeleteChildren(node);
    tree.EndUpdate();
    criaPessoas(tree, node, rs, codigo, equipe->Text());
}

// One node per person and function: "<nome> (<idade>) / <função>".
void ArvoreEquipes::criaPessoas(NavTreeModel &tree, NavTreeNode *node, const JetRecordset &rs, int codEquipe,
                                const QString &nomeEquipe)
{
    // One date for the whole list, so the ages agree even if midnight passes during the loop.
    const QDate hoje = QDate::currentDate();
    tree.BeginUpdate();
    for (const QVector<QVariant> &r : rs.rows()) {
        const QString nome = r.at(1).toString();
        // Rows from visitantes have seven columns and those from membros nine. The size tests let
        // both pass through here; a visitor gets no function name and the code -9999, as does a
        // member without a function.
        const QString funcao = r.size() > 8 ? r.at(8).toString() : QString();
        const int codFuncao = r.size() > 7 && !r.at(7).isNull() ? r.at(7).toInt() : -9999;
        QString caption = nome;
        // The age appears only when the setting asks for it and a birth date is known. A caption
        // may thus be "Ana", "Ana (34)", "Ana / Regente" or "Ana (34) / Regente".
        if (m_settings.IdadeNasEquipes() && !r.at(5).isNull())
            caption += QStringLiteral(" (%1)").arg(U_OV_VarConversion::IdadeN(r.at(5).toDate(), hoje));
        if (!funcao.isEmpty())
            caption += QStringLiteral(" / ") + funcao;
        const int imagem = imagemDaPessoa(r);
        tree.Add(node, {caption,
                        std::make_unique<TParticipanteXFuncaoXEquipe>(ntParticipanteXFuncao, nome, r.at(0).toInt(),
                                                                      codFuncao, codEquipe, funcao, nomeEquipe),
                        imagem, imagem, false});
    }
    tree.EndUpdate();
    // Counts all the children, so sub-teams added before the people keep the node openable even
    // when there are no people.
    tree.SetHasChildren(node, node->Count() > 0);
}

// Clearing on every expansion lets a change of RedeComPessoas show the next time the node is
// opened. One level is built at a time, so a long chain of affiliations costs queries only where
// the user opens it.
void ArvoreEquipes::ExpandeRede(NavTreeModel &tree, NavTreeNode *node)
{
    tree.BeginUpdate();
    tree.DeleteChildren(node);
    tree.EndUpdate();
    if (m_arvores.RedeComPessoas)
        criaPessoasDaEntidade(tree, node);
    criaAfiliados(tree, node);
}

// Each function held gives its own node, in the order of the EntidadesXFuncoes codes rather than
// by name. The nodes are of kind ntParticipanteXFuncao, which Registra gives no builder in this
// tree, so they are leaves.
void ArvoreEquipes::criaPessoasDaEntidade(NavTreeModel &tree, NavTreeNode *node)
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT ") + kColunasPessoa
            + QStringLiteral(", EntidadesXFuncoes.CodFuncao, Funcoes.Nome AS NomeFuncao FROM (EntidadesXFuncoes "
                             "INNER JOIN Participantes ON Participantes.Codigo = EntidadesXFuncoes.CodParticipante) "
                             "LEFT JOIN Funcoes ON Funcoes.Codigo = EntidadesXFuncoes.CodFuncao "
                             "WHERE EntidadesXFuncoes.CodPessoaJur = :codigo ORDER BY EntidadesXFuncoes.Codigo"),
        {{QStringLiteral("codigo"), node->Data()->Codigo()}});
    tree.BeginUpdate();
    for (const QVector<QVariant> &r : rs.rows()) {
        // This query returns nine columns in every row, so positions 7 and 8 are read without the
        // size tests of criaPessoas.
        const QString nome = r.at(1).toString(), funcao = r.at(8).toString();
        const int imagem = PersonIcons::IconePessoaFisica(r.at(2).toString(), !r.at(6).isNull());
        tree.Add(node, {funcao.isEmpty() ? nome : nome + QStringLiteral(" / ") + funcao,
                        std::make_unique<TParticipanteXFuncao>(ntParticipanteXFuncao, nome, r.at(0).toInt(),
                                                               r.at(7).isNull() ? -9999 : r.at(7).toInt(), funcao),
                        imagem, imagem, false});
    }
    tree.EndUpdate();
    tree.SetHasChildren(node, node->Count() > 0);
}

// CodOrigem is the organisation above and CodDestino the one affiliated to it. The 12 in both
// statements is the value of AcoesRede::kAfiliacao written out, so the three have to change
// together. The column order is this query's own, not that of kColunasPessoa.
void ArvoreEquipes::criaAfiliados(NavTreeModel &tree, NavTreeNode *node)
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT DISTINCT Participantes.Codigo, Participantes.CodVinculo, Participantes.Nome, "
                       "Participantes.Email100, Participantes.EnderecoCompleto, Participantes.Obs, Participantes.Tel, "
                       "Participantes.TipoPessoa, Participantes.Sexo FROM Relacionamentos INNER JOIN Participantes ON "
                       "Participantes.Codigo = Relacionamentos.CodDestino WHERE Relacionamentos.CodTipoRelacionamento = 12 "
                       "AND Relacionamentos.CodOrigem = :codigo ORDER BY Participantes.Nome"),
        {{QStringLiteral("codigo"), node->Data()->Codigo()}});
    tree.BeginUpdate();
    for (const QVector<QVariant> &r : rs.rows()) {
        const QVariantMap c{{QStringLiteral("codigo"), r.at(0)}};
        bool abre = conta(QStringLiteral("SELECT Count(*) FROM Relacionamentos WHERE CodTipoRelacionamento = 12 "
                                         "AND CodOrigem = :codigo"), c) > 0;
        // People count only when they would be shown. An organisation with three people and no
        // affiliates is openable with RedeComPessoas set and a leaf without it.
        if (!abre && m_arvores.RedeComPessoas)
            abre = conta(QStringLiteral("SELECT Count(*) FROM EntidadesXFuncoes WHERE CodPessoaJur = :codigo"), c) > 0;
        const int imagem = PersonIcons::RetornaIconePessoaJuridica(r.at(1).toString());
        tree.Add(node, {r.at(2).toString(),
                        std::make_unique<TParticipante>(ntParticipante, r.at(2).toString(), r.at(8).toString(),
                                                        r.at(7).toString(), r.at(0).toInt()),
                        imagem, imagem, abre});
    }
    tree.EndUpdate();
    // The people added just before by criaPessoasDaEntidade count too, so an organisation with
    // people but no affiliates stays openable.
    tree.SetHasChildren(node, node->Count() > 0);
}
