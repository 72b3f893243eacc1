/*
 * Fills the agenda tree and the event-types tree one level at a time, as nodes are expanded.
 * Registra ties each kind of node to a method that queries the database, adds the children and
 * marks whether the node can be expanded. The agenda goes from years to months, days and events,
 * then to an event's groups and their rows. Its filter is read when the root is expanded and kept
 * in m_filtro for the levels below, so a changed filter shows only after the root is built again.
 */
#include "events/ArvoreEventos.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "core/security/TPermissoes.h"
#include "events/DiasDoEvento.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/navigation/TreeBuilderRegistry.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/nodes/TEquipeNaMusica.h"
#include "mainwindow/nodes/TEvento.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TParticipanteXFuncaoNaMusica.h"
#include "mainwindow/nodes/TParticipanteXFuncaoNoEvento.h"
#include "mainwindow/nodes/TProgramacao.h"
#include "mainwindow/nodes/TTipoEvento.h"

#include <QLocale>

using namespace NodeKind;

namespace {

constexpr int kImagemGrupo = 13;
constexpr int kImagemEvento = 15;
constexpr int kImagemTipo = 14;
constexpr int kImagemHistorico = 85;
constexpr int kImagemMusica = 5;
constexpr int kImagemPessoa = 81;
constexpr int kImagemEquipe = 1;
constexpr int kSemMusica = -9999;  // a performer of a programmed song names no song of its own

// The columns every event statement returns, in this order.
const QString kColunas = QStringLiteral(
    "SELECT Codigo, Nome, Obs, Externo, CodTipoEvento, DataInicial, DataFinal, CaminhoArquivoLiturgia FROM Eventos ");

// One group node to add under a record. The count query must take that record's code as :codigo
// and return a single number, which only decides whether the group can be expanded.
struct Grupo
{
    int kind;
    const char *legenda;
    int imagem;
    const char *contagem;
};

// The groups of an event, in this order; the sub-events only for a top-level event.
const Grupo kGrupos[] = {
    {ntSubeventos, "Subeventos", 28, "SELECT Count(*) FROM Eventos WHERE CodEventoPai = :codigo"},
    {ntParticipantesDoEvento, "Participantes/Funções do Evento", 44,
     "SELECT Count(*) FROM ParticipantesXFuncoesNoEvento WHERE CodEvento = :codigo"},
    {ntEquipesDoEvento, "Equipes do Evento", 46, "SELECT Count(*) FROM EquipesNoEvento WHERE CodEvento = :codigo"},
    {ntRecursosDoEvento, "Recursos do Evento", 54, "SELECT Count(*) FROM RecursosReservados WHERE CodEvento = :codigo"},
    {ntMusicasDoEvento, "Músicas do Evento", 57, "SELECT Count(*) FROM Agenda WHERE CodEvento = :codigo"},
};

// The groups of a programmed song.
const Grupo kGruposDaMusica[] = {
    {ntEquipesDaMusica, "Equipes Participantes da Música", 44,
     "SELECT Count(*) FROM EquipesNaMusica WHERE CodAgenda = :codigo"},
    {ntParticipantesDaMusica, "Participantes/Funções na Música", 44,
     "SELECT Count(*) FROM ParticipantesXFuncoesNaMusica WHERE CodAgenda = :codigo"},
};

// A person with a function: code and name of each.
const QString kPessoasComFuncao = QStringLiteral(
    "SELECT p.Codigo, p.Nome, f.Codigo, f.Nome FROM %1 x INNER JOIN Participantes p ON p.Codigo = x.CodParticipante "
    "INNER JOIN Funcoes f ON f.Codigo = x.CodFuncao WHERE x.%2 = :codigo ORDER BY p.Nome, f.Nome");

// The statement must name its parameter :codigo, since that is the only one bound here.
int conta(JetConnection &db, const QString &sql, int codigo)
{
    return db.Scalar(sql, {{QStringLiteral("codigo"), codigo}}).toInt();
}

// Reads columns 1 and 3 of kPessoasComFuncao, the names of the person and the function. A person
// with two functions gives two rows, and the function's name tells their nodes apart.
QString pessoaEFuncao(const JetRecordset &rs, int i)
{
    return rs.text(i, 1) + QStringLiteral(" / ") + rs.text(i, 3);
}

// A group's code holds its date, and the number of digits tells its level: 2024 is a year, 202405
// a month and 20240517 a day. The result is the first day covered, so these give 1 January 2024, 1
// May 2024 and 17 May 2024. The limits 99999 and 9999999 separate the three lengths, and every
// method that reads a code relies on them.
QDate diaDoGrupo(int codigo)
{
    if (codigo > 9999999)
        return QDate(codigo / 10000, codigo / 100 % 100, codigo % 100);
    if (codigo > 99999)
        return QDate(codigo / 100, codigo % 100, 1);
    return QDate(codigo, 1, 1);
}

// The period a group covers: a year, a month or a day.
std::pair<QDate, QDate> periodoDoGrupo(int codigo)
{
    // The end of a month is the day before the next month begins, which leaves leap years to
    // QDate: 202402 starts on 1 February, goes to 1 March and back to 29 February 2024.
    const QDate d = diaDoGrupo(codigo);
    if (codigo > 9999999)
        return {d, d};
    if (codigo > 99999)
        return {d, d.addMonths(1).addDays(-1)};
    return {d, QDate(d.year(), 12, 31)};
}

// Gives the code, one level down, of the group that holds the date. For 17 May 2024, the year 2024
// gives 202405 and the month 202405 gives 20240517. A day has events and no groups below it, hence
// the 0.
int codigoFilho(int codigo, const QDate &d)
{
    if (codigo > 9999999)
        return 0;
    if (codigo > 99999)
        return d.year() * 10000 + d.month() * 100 + d.day();
    return d.year() * 100 + d.month();
}

} // namespace

ArvoreEventos::ArvoreEventos(JetConnection &db, TPermissoes &permissoes, TextoDoEvento texto)
    : m_db(db), m_permissoes(permissoes), m_texto(std::move(texto))
{
}

// The callbacks capture this object, so it must live as long as the registry can call them. The
// same kind may have another builder in each tree: ntEventos is the agenda's root in one and a
// type's history in the other, and ntEvento opens into groups in one and straight into songs in
// the other.
void ArvoreEventos::Registra(TreeBuilderRegistry &registry)
{
    using T = TreeId;
    registry.Registra(T::tvProgramacao, ntEventos, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeAgenda(t, n); });
    registry.Registra(T::tvProgramacao, ntAgenda, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeGrupo(t, n); });
    registry.Registra(T::tvProgramacao, ntEvento, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeEvento(t, n); });
    registry.Registra(T::tvProgramacao, ntSubeventos, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeSubeventos(t, n); });
    registry.Registra(T::tvProgramacao, ntMusicasDoEvento, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeMusicas(t, n); });
    registry.Registra(T::tvProgramacao, ntProgramacao, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeMusica(t, n); });
    registry.Registra(T::tvProgramacao, ntParticipantesDoEvento,
                      [this](NavTreeModel &t, NavTreeNode *n) { ExpandePessoasDoEvento(t, n); });
    registry.Registra(T::tvProgramacao, ntEquipesDoEvento,
                      [this](NavTreeModel &t, NavTreeNode *n) { ExpandeEquipesDoEvento(t, n); });
    registry.Registra(T::tvProgramacao, ntParticipantesDaMusica,
                      [this](NavTreeModel &t, NavTreeNode *n) { ExpandePessoasDaMusica(t, n); });
    registry.Registra(T::tvProgramacao, ntEquipesDaMusica,
                      [this](NavTreeModel &t, NavTreeNode *n) { ExpandeEquipesDaMusica(t, n); });
    registry.Registra(T::tvTiposEvento, ntTiposEvento, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeTipos(t, n); });
    registry.Registra(T::tvTiposEvento, ntTipoEvento, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeTipo(t, n); });
    registry.Registra(T::tvTiposEvento, ntEventos, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeHistorico(t, n); });
    registry.Registra(T::tvTiposEvento, ntEvento, [this](NavTreeModel &t, NavTreeNode *n) { ExpandeMusicas(t, n); });
}

bool ArvoreEventos::podeConsultar()
{
    return m_permissoes.PossuiPermissao(QStringLiteral("Eventos - Consultar"));
}

// Turns a group's code into its caption: 2024 stays "2024", 202405 becomes "Maio de 2024" and
// 20240517 becomes "17/05/2024 (sexta-feira)". The Brazilian locale is fixed, so the names do not
// follow the machine's language, and the month's first letter is raised because the locale gives
// it in lower case.
QString ArvoreEventos::LegendaDoGrupo(int codigo)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QDate d = diaDoGrupo(codigo);
    if (codigo > 9999999) {
        QString semana = brasil.dayName(d.dayOfWeek());
        return d.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" (") + semana + QLatin1Char(')');
    }
    if (codigo > 99999) {
        QString mes = brasil.standaloneMonthName(d.month());
        mes[0] = mes.at(0).toUpper();
        return mes + QStringLiteral(" de ") + QString::number(d.year());
    }
    return QString::number(codigo);
}

// The top-level events starting in the window that pass the filters, by start.
JetRecordset ArvoreEventos::eventos(const QDateTime &de, const QDateTime &ate)
{
    // Sub-events are left out here because they appear under their parent's own group. An event
    // without a start date matches no window and so reaches no group.
    QString sql = kColunas + QStringLiteral("WHERE CodEventoPai IS NULL AND DataInicial >= :de AND DataInicial <= :ate");
    QVariantMap p{{QStringLiteral("de"), de}, {QStringLiteral("ate"), ate}};
    // The period counts only when both of its dates are valid. An event must lie wholly inside it:
    // one that starts on the last day and ends the day after is left out.
    if (m_filtro.inicio.isValid() && m_filtro.fim.isValid()) {
        sql += QStringLiteral(" AND DataInicial >= :inicio AND DataFinal <= :fim");
        p.insert(QStringLiteral("inicio"), DiasDoEvento::InicioDoDia(m_filtro.inicio));
        p.insert(QStringLiteral("fim"), DiasDoEvento::FimDoDia(m_filtro.fim));
    }
    if (m_filtro.codTipo > 0) {
        sql += QStringLiteral(" AND CodTipoEvento = :tipo");
        p.insert(QStringLiteral("tipo"), m_filtro.codTipo);
    }
    return m_db.Query(sql + QStringLiteral(" ORDER BY DataInicial, Nome"), p);
}

// A blank keyword passes every event without fetching its text. Otherwise the text comes from
// m_texto, given the event's code and file path, and is searched without regard to case. With no
// text source set, the text is empty and no event passes.
bool ArvoreEventos::passaPalavra(const JetRecordset &rs, int linha)
{
    if (m_filtro.palavraChave.trimmed().isEmpty())
        return true;
    const QString texto = m_texto ? m_texto(rs.value(linha, 0).toInt(), rs.text(linha, 7)) : QString();
    return texto.toUpper().contains(m_filtro.palavraChave.trimmed().toUpper());
}

void ArvoreEventos::ExpandeAgenda(NavTreeModel &tree, NavTreeNode *node)
{
    if (!podeConsultar())
        return;
    // The filter must be renewed before any query, since eventos and passaPalavra read only
    // m_filtro.
    if (m_fonte)
        m_filtro = m_fonte();
    // ExpandeGrupo returns at once for a node that has children, so the old ones have to go first.
    tree.DeleteChildren(node);
    ExpandeGrupo(tree, node);
}

// Leaves the root collapsed and without children but still marked as having some, so that it can
// be expanded again and ExpandeAgenda runs with a fresh filter. Nodes taken from below the root
// before this call must not be used afterwards. Returns null, changing nothing, when the tree is
// empty or its first node is not an agenda root.
NavTreeNode *ArvoreEventos::EsvaziaAgenda(NavTreeModel &tree)
{
    NavTreeNode *raiz = tree.FirstNode();
    if (!raiz || raiz->Kind() != ntEventos)
        return nullptr;
    tree.Collapse(raiz);
    tree.DeleteChildren(raiz);
    tree.SetHasChildren(raiz, true);
    return raiz;
}

void ArvoreEventos::ReconstroiAgenda(NavTreeModel &tree)
{
    NavTreeNode *raiz = tree.FirstNode();
    // What was selected inside the agenda goes with it: the root takes the selection.
    if (raiz && tree.Selected() && tree.Selected() != raiz)
        tree.Select(raiz);
    if (EsvaziaAgenda(tree))
        tree.Expand(raiz);
}

// Under the root the years, under a year its months, under a month its
// days, under a day its events; a group only where some event passes.
void ArvoreEventos::ExpandeGrupo(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0 || !podeConsultar())
        return;
    const bool raiz = node->Kind() == ntEventos;
    const int codigo = raiz ? 0 : node->Data()->Codigo();
    // The root's window keeps years at four digits, which the codes need for their level to be
    // told by length.
    const auto [de, ate] = raiz ? std::pair<QDate, QDate>(QDate(1000, 1, 1), QDate(9999, 12, 31)) : periodoDoGrupo(codigo);
    const JetRecordset rs = eventos(DiasDoEvento::InicioDoDia(de), DiasDoEvento::FimDoDia(ate));
    tree.BeginUpdate();
    if (!raiz && codigo > 9999999) {
        adicionaEventos(tree, node, rs);
    } else {
        std::vector<NavTreeModel::NovoNo> grupos;
        int ultimo = -1;
        for (int i = 0; i < rs.RecordCount(); ++i) {
            const QDate d = StoredDate::wallClock(rs.value(i, 5)).date();
            const int filho = raiz ? d.year() : codigoFilho(codigo, d);
            // Rows come ordered by start, so those of one group are adjacent and comparing with
            // the last code added is enough to avoid duplicates. The keyword is tested second
            // because it may need the event's text: once one event has opened the group for May,
            // the other events of May are skipped without fetching theirs. An event that fails
            // leaves ultimo alone, so a later one can still open the group.
            if (filho == ultimo || !passaPalavra(rs, i))
                continue;
            ultimo = filho;
            grupos.push_back({LegendaDoGrupo(filho), std::make_unique<TBasicNode>(ntAgenda, LegendaDoGrupo(filho), filho),
                              kImagemGrupo, kImagemGrupo, true});
        }
        tree.AddMany(node, std::move(grupos));
    }
    tree.EndUpdate();
    // Takes the expansion mark off a group where no event passed.
    tree.SetHasChildren(node, node->Count() > 0);
}

// Shared by the days of the agenda, the sub-events and a type's history, so the keyword applies in
// all three, while the period and type filters exist only in eventos. The column numbers are those
// of kColunas: a new column has to go at its end, or the indexes here, in passaPalavra and in
// ExpandeGrupo must change with it.
void ArvoreEventos::adicionaEventos(NavTreeModel &tree, NavTreeNode *node, const JetRecordset &rs)
{
    std::vector<NavTreeModel::NovoNo> nos;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        if (!passaPalavra(rs, i))
            continue;
        const QString nome = rs.text(i, 1);
        nos.push_back({nome,
                       std::make_unique<TEvento>(ntEvento, nome, rs.text(i, 2), rs.text(i, 3), rs.value(i, 0).toInt(),
                                                 rs.value(i, 4).toInt(), StoredDate::wallClock(rs.value(i, 5)),
                                                 StoredDate::wallClock(rs.value(i, 6))),
                       kImagemEvento, kImagemEvento, true});
    }
    tree.AddMany(node, std::move(nos));
}

namespace {

// The groups under a node, each with children when its count finds rows.
void adicionaGrupos(JetConnection &db, NavTreeModel &tree, NavTreeNode *node, const std::vector<Grupo> &grupos)
{
    // Each group node carries the code of the record above it, not one of its own: under event 42,
    // "Equipes do Evento" also has code 42, and the method that expands the group puts it straight
    // into its query. Groups without rows are added too, only without the mark.
    const int codigo = node->Data()->Codigo();
    tree.BeginUpdate();
    for (const Grupo &g : grupos) {
        const QString legenda = QString::fromUtf8(g.legenda);
        tree.Add(node, {legenda, std::make_unique<TBasicNode>(quint8(g.kind), legenda, codigo), g.imagem, g.imagem,
                        conta(db, QString::fromUtf8(g.contagem), codigo) > 0});
    }
    tree.EndUpdate();
    tree.SetHasChildren(node, true);
}

void adicionaFolhas(NavTreeModel &tree, NavTreeNode *node, std::vector<NavTreeModel::NovoNo> nos)
{
    tree.BeginUpdate();
    tree.AddMany(node, std::move(nos));
    tree.EndUpdate();
    // Set again from what was added: the group's count looks at the link table alone, while the
    // lists join it to people, functions or teams, so a counted row may give no node.
    tree.SetHasChildren(node, node->Count() > 0);
}

} // namespace

void ArvoreEventos::ExpandeEvento(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    const int codigo = node->Data()->Codigo();
    // The database is asked whether the event has a parent, and a sub-event then gets no
    // "Subeventos" group, which keeps the tree to one level of them.
    const bool subevento = !m_db.Scalar(QStringLiteral("SELECT CodEventoPai FROM Eventos WHERE Codigo = :codigo"),
                                        {{QStringLiteral("codigo"), codigo}})
                                .isNull();
    std::vector<Grupo> grupos;
    for (const Grupo &g : kGrupos)
        if (g.kind != ntSubeventos || !subevento)
            grupos.push_back(g);
    adicionaGrupos(m_db, tree, node, grupos);
}

// The counts of these groups compare :codigo with CodAgenda, so the code on the node has to be
// that of the Agenda row and not the song's.
void ArvoreEventos::ExpandeMusica(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() == 0)
        adicionaGrupos(m_db, tree, node, std::vector<Grupo>(std::begin(kGruposDaMusica), std::end(kGruposDaMusica)));
}

// The people with their functions in the event above the group.
void ArvoreEventos::ExpandePessoasDoEvento(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    const int evento = node->Data()->Codigo();
    // The placeholders take the link table and the column that points to the event; the code
    // itself is bound as a parameter. ExpandePessoasDaMusica fills the same statement with the
    // song's table and CodAgenda.
    const JetRecordset rs = m_db.Query(kPessoasComFuncao.arg(QStringLiteral("ParticipantesXFuncoesNoEvento"),
                                                             QStringLiteral("CodEvento")),
                                       {{QStringLiteral("codigo"), evento}});
    std::vector<NavTreeModel::NovoNo> nos;
    for (int i = 0; i < rs.RecordCount(); ++i)
        nos.push_back({pessoaEFuncao(rs, i),
                       std::make_unique<TParticipanteXFuncaoNoEvento>(rs.text(i, 1), rs.value(i, 0).toInt(),
                                                                      rs.value(i, 2).toInt(), evento, rs.text(i, 3)),
                       kImagemPessoa, kImagemPessoa, false});
    adicionaFolhas(tree, node, std::move(nos));
}

void ArvoreEventos::ExpandeEquipesDoEvento(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT e.Codigo, e.Nome, e.CodEquipePai, e.CodLider, e.Externa, e.Obs, e.TipoEquipe, e.Virtual "
                       "FROM EquipesNoEvento x INNER JOIN Equipes e ON e.Codigo = x.CodEquipe WHERE x.CodEvento = :codigo "
                       "ORDER BY e.Nome"),
        {{QStringLiteral("codigo"), node->Data()->Codigo()}});
    std::vector<NavTreeModel::NovoNo> nos;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        // TEquipe takes its values in another order than the SELECT returns them, so each index
        // has to be checked against the column list when either changes. The notes go in
        // separately through SetObs.
        auto equipe = std::make_unique<TEquipe>(ntEquipe, rs.text(i, 1), QString(), rs.text(i, 6), rs.text(i, 4),
                                                rs.text(i, 7), rs.value(i, 0).toInt(), rs.value(i, 3).toInt(),
                                                rs.value(i, 2).toInt());
        equipe->SetObs(rs.text(i, 5));
        nos.push_back({rs.text(i, 1), std::move(equipe), kImagemEquipe, kImagemEquipe, false});
    }
    adicionaFolhas(tree, node, std::move(nos));
}

// The people with their functions in the programmed song above the group.
void ArvoreEventos::ExpandePessoasDaMusica(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    const JetRecordset rs = m_db.Query(kPessoasComFuncao.arg(QStringLiteral("ParticipantesXFuncoesNaMusica"),
                                                             QStringLiteral("CodAgenda")),
                                       {{QStringLiteral("codigo"), node->Data()->Codigo()}});
    std::vector<NavTreeModel::NovoNo> nos;
    for (int i = 0; i < rs.RecordCount(); ++i)
        nos.push_back({pessoaEFuncao(rs, i),
                       std::make_unique<TParticipanteXFuncaoNaMusica>(rs.text(i, 1), QString(), rs.value(i, 0).toInt(),
                                                                      rs.value(i, 2).toInt(), kSemMusica),
                       kImagemPessoa, kImagemPessoa, false});
    adicionaFolhas(tree, node, std::move(nos));
}

void ArvoreEventos::ExpandeEquipesDaMusica(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT x.CodEquipeNaMusica, e.Codigo, e.Nome FROM EquipesNaMusica x INNER JOIN Equipes e ON "
                       "e.Codigo = x.CodEquipe WHERE x.CodAgenda = :codigo ORDER BY e.Nome"),
        {{QStringLiteral("codigo"), node->Data()->Codigo()}});
    std::vector<NavTreeModel::NovoNo> nos;
    // Each node keeps two codes: column 0 identifies the team's row in this song, column 1 the
    // team itself.
    for (int i = 0; i < rs.RecordCount(); ++i)
        nos.push_back({rs.text(i, 2),
                       std::make_unique<TEquipeNaMusica>(ntEquipeNaMusica, rs.text(i, 2), rs.value(i, 0).toInt(),
                                                         rs.value(i, 1).toInt()),
                       kImagemEquipe, kImagemEquipe, false});
    adicionaFolhas(tree, node, std::move(nos));
}

// Unlike the other groups of an event, this one has no early return when it already has children:
// it drops them and queries again at every expansion. The parent event's code is read from the
// node above the group.
void ArvoreEventos::ExpandeSubeventos(NavTreeModel &tree, NavTreeNode *node)
{
    if (!podeConsultar())
        return;
    tree.DeleteChildren(node);
    tree.BeginUpdate();
    adicionaEventos(tree, node,
                    m_db.Query(kColunas + QStringLiteral("WHERE CodEventoPai = :pai ORDER BY DataInicial, Nome"),
                               {{QStringLiteral("pai"), node->Parent()->Data()->Codigo()}}));
    tree.EndUpdate();
    tree.SetHasChildren(node, node->Count() > 0);
}

// The songs of an event in their order: in the agenda under its group, in
// the event-types tree straight under the event.
void ArvoreEventos::ExpandeMusicas(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    // In the event-types tree the node is the event itself; in the agenda it is the songs' group,
    // and the event is the node above.
    const int evento = node->Kind() == ntEvento ? node->Data()->Codigo() : node->Parent()->Data()->Codigo();
    // The LEFT JOIN keeps a programmed song whose record in Musicas is missing: it still shows its
    // number, as in "3 - ", with no name after it. An inner join would leave a hole in the
    // sequence shown.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT a.Codigo, a.CodMusica, a.NumOrdem, m.Nome FROM Agenda a LEFT JOIN Musicas m ON "
                       "m.Codigo = a.CodMusica WHERE a.CodEvento = :evento ORDER BY a.NumOrdem"),
        {{QStringLiteral("evento"), evento}});
    // Only the agenda registers a builder for programmed songs, so in the event-types tree they
    // are added as leaves.
    const bool comGrupos = node->Kind() == ntMusicasDoEvento;
    std::vector<NavTreeModel::NovoNo> nos;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        const QString legenda = QString::number(rs.value(i, 2).toInt()) + QStringLiteral(" - ") + rs.text(i, 3);
        nos.push_back({legenda,
                       std::make_unique<TProgramacao>(ntProgramacao, rs.text(i, 3), rs.value(i, 0).toInt(), evento,
                                                      rs.value(i, 1).toInt(), rs.value(i, 2).toInt()),
                       kImagemMusica, kImagemMusica, comGrupos});
    }
    tree.BeginUpdate();
    tree.AddMany(node, std::move(nos));
    tree.EndUpdate();
    tree.SetHasChildren(node, node->Count() > 0);
}

// Listing the types has a permission of its own, apart from the one for consulting events.
void ArvoreEventos::ExpandeTipos(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0 || !m_permissoes.PossuiPermissao(QStringLiteral("Eventos - Consultar tipos de evento")))
        return;
    const JetRecordset rs =
        m_db.Query(QStringLiteral("SELECT Codigo, Nome, HorarioPadrao, DuracaoPadrao FROM TiposEvento ORDER BY Nome"));
    std::vector<NavTreeModel::NovoNo> nos;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        auto tipo = std::make_unique<TTipoEvento>(ntTipoEvento, rs.text(i, 1), rs.value(i, 0).toInt());
        // The column is read as a date and time, of which only the time of day is kept.
        tipo->SetHorPadrao(StoredDate::wallClock(rs.value(i, 2)).time());
        tipo->SetDuracaoPadrao(rs.text(i, 3));
        nos.push_back({rs.text(i, 1), std::move(tipo), kImagemTipo, kImagemTipo, true});
    }
    tree.BeginUpdate();
    tree.AddMany(node, std::move(nos));
    tree.EndUpdate();
    tree.SetHasChildren(node, node->Count() > 0);
}

// Adds a single history group that carries the type's code. Its kind is ntEventos, so in this tree
// its expansion goes to ExpandeHistorico; the count only decides whether it can be expanded.
void ArvoreEventos::ExpandeTipo(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    const int tipo = node->Data()->Codigo();
    const QString legenda = QStringLiteral("Histórico de Eventos");
    tree.Add(node, {legenda, std::make_unique<TBasicNode>(ntEventos, legenda, tipo), kImagemHistorico, kImagemHistorico,
                    conta(m_db, QStringLiteral("SELECT Count(*) FROM Eventos WHERE CodTipoEvento = :codigo"), tipo) > 0});
}

// Lists the events of the type above the group by start. The query has no condition on
// CodEventoPai, so sub-events of that type appear here beside top-level events, and the period
// chosen for the agenda does not limit them.
void ArvoreEventos::ExpandeHistorico(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0 || !podeConsultar())
        return;
    tree.BeginUpdate();
    adicionaEventos(tree, node,
                    m_db.Query(kColunas + QStringLiteral("WHERE CodTipoEvento = :tipo ORDER BY DataInicial, Nome"),
                               {{QStringLiteral("tipo"), node->Parent()->Data()->Codigo()}}));
    tree.EndUpdate();
    tree.SetHasChildren(node, node->Count() > 0);
}
