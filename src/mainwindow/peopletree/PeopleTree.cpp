/*
 * Fills the people tree and supplies the request for the list shown for its root. The mode in
 * FiltragemParticipantes chooses both, so ExpandeRaiz and ListaDaRaiz must agree on what each
 * number means. A build picks a statement, reads it row by row through nos, turns each accepted
 * row into a node with no, and adds the nodes in one go between BeginUpdate and EndUpdate.
 * Registra connects all this to the navigation, behind a guard that blocks expansion while the
 * tree is being filled or a person is being added.
 */
#include "mainwindow/peopletree/PeopleTree.h"

#include "mainwindow/peopletree/ColunasPessoa.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/peopletree/PersonIcons.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "core/services/ClockService.h"

#include <QStringList>

#include <optional>

using namespace NodeKind;

namespace {

// Without this permission the guard refuses expansion, ExpandeRaiz adds nothing and the root's
// list comes out empty.
const QString kConsultar = QStringLiteral("Pessoas - Consultar");

// The columns every people list reads; a legal person's team count decides
// whether it can be expanded.
const QString kCampos = QStringLiteral(
    "SELECT P.Codigo, P.Nome, P.NomeEmail, P.TamCaixaPostal, P.Email100, P.EstadoCivil, "
    "P.CodNivelInstrucao, P.TipoPessoa, P.Sexo, P.CodVinculo, P.TipoSang, P.EnderecoCompleto, "
    "P.Bairro, P.Cidade, P.UF, P.Pais, P.Ativo, P.LiderFamiliar, P.DataNasc, P.DataFalec, P.Obs, "
    "P.Tel, IIf(P.TipoPessoa = 'J', (SELECT Count(*) FROM EquipesXParticipantes X "
    "WHERE X.CodParticipante = P.Codigo), 0) AS NumEquipes FROM Participantes P");

// The leading space is needed, as this is glued directly to the columns or to a condition.
const QString kOrdem = QStringLiteral(" ORDER BY P.Nome");

// A one-letter code ("M", "F", "J") as a text shared by every node that
// holds it, rather than a new one per person.
QString letra(const JetRow &row, int coluna)
{
    // A negative index means that the statement does not have this column.
    if (coluna < 0)
        return QString();
    const QByteArrayView bytes = row.bytes(coluna);
    // Only a single ASCII byte takes the shared text; longer or accented content is read as
    // ordinary text. The cast is needed because char may be signed, which would make high bytes
    // negative and pass the test.
    if (bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) < 128)
        return TParticipante::Letra(char16_t(bytes[0]));
    return row.text(coluna);
}

// The column holds something (a date of death, say), read without making its text.
bool preenchida(const JetRow &row, int coluna)
{
    if (coluna < 0 || row.isNull(coluna))
        return false;
    // A number counts as filled even when it is 0, while other kinds count only if they hold at
    // least one byte.
    const JetRecordset::Kind kind = row.kind(coluna);
    return kind == JetRecordset::Kind::Integer || kind == JetRecordset::Kind::Float || !row.bytes(coluna).isEmpty();
}

// A stored date read from its bytes, without making its text first.
QDate dataDe(const JetRow &row, int coluna)
{
    if (coluna < 0)
        return QDate();
    const QByteArrayView bytes = row.bytes(coluna);
    // With no bytes to parse, the date is taken from the row's value instead.
    return bytes.isEmpty() ? StoredDate::dateOf(row.value(coluna)) : StoredDate::parse(bytes).date();
}

// Bond codes for which a legal person's caption shows an age; natural persons do not depend on
// this list.
bool legendaComIdade(const QString &codVinculo)
{
    static const QStringList vinculos = {"S", "A", "G", "I", "X", "W", "P", "K", "Z", "Y"};
    return vinculos.contains(codVinculo);
}

} // namespace

PeopleTree::PeopleTree(CriaNosTreeViews &expansao, U_ChangeNode &nav, RecordStateProtocol &state,
                       TSessao &sessao, const TMainSettings &settings, const ClockService *clock)
    : m_expansao(expansao), m_nav(nav), m_state(state), m_sessao(sessao), m_settings(settings),
      m_clock(clock)
{
}

bool PeopleTree::podeConsultar() const
{
    return m_sessao.Permissoes().PossuiPermissao(kConsultar);
}

// Must run once the navigation objects exist, and this object must outlive them, since the
// callbacks capture it.
void PeopleTree::Registra()
{
    // CriandoNosParticipantes is on while CriaNosParticipantesFiltrados expands the root itself;
    // refusing then keeps that expansion from starting a second build.
    m_expansao.SetGuarda(TreeId::tvParticipantes, [this] {
        return !m_expansao.CriandoNosParticipantes && !m_state.IncluindoPessoa() && podeConsultar();
    });
    // When a filter callback is set it takes over the whole expansion, and the nodes are built
    // here only without one.
    m_expansao.Registry().Registra(TreeId::tvParticipantes, ntPessoas,
                                   [this](NavTreeModel &tree, NavTreeNode *raiz) {
                                       if (m_filtraPessoas)
                                           m_filtraPessoas();
                                       else
                                           ExpandeRaiz(tree, raiz);
                                   });
    m_nav.RegistraLista(TreeId::tvParticipantes, ntPessoas, [this](NavTreeNode *) { return ListaDaRaiz(); });
}

std::optional<HomeListRequest> PeopleTree::ListaDaRaiz() const
{
    const QString semRegistros = QStringLiteral("Sem registros");
    // Lacking the permission or a statement, the request still carries valid SQL, one that returns
    // no rows, so the list is emptied rather than left with old people.
    if (!podeConsultar() || SQLFiltraPessoas.isEmpty())
        return HomeListRequest{semRegistros, QStringLiteral("SELECT Nome FROM Participantes WHERE False"), {}, -1, {}};
    QString titulo;
    // Mode 0 is the active members, 2 everybody, 4 nobody, and 1 or 3 the people filter's choice.
    switch (m_nav.FiltragemParticipantes) {
    case 0:
        // The plural is made by adding an s to the configured word: "Ativo" gives "Membros ativos
        // cadastrados".
        titulo = QStringLiteral("Membros ") + m_settings.VinculoAtivo().toLower() + QStringLiteral("s cadastrados");
        break;
    case 2:
        titulo = QStringLiteral("Pessoas cadastradas");
        break;
    case 4:
        titulo = semRegistros;
        break;
    case 1:
    case 3:
        titulo = QStringLiteral("Pessoas cadastradas - filtro ativo");
        break;
    default:
        // The filter dialog was cancelled: the list keeps what it showed.
        return HomeListRequest{};
    }
    // The declared fields go along so that the plain columns get the types and widths of the
    // schema.
    return HomeListRequest{titulo, SQLFiltraPessoas, ParametrosFiltraPessoas, -1, ColunasPessoa::Campos()};
}

// Uses the same mode numbers as ListaDaRaiz; a new mode has to be added in both. An unknown mode
// leaves the nodes untouched.
void PeopleTree::ExpandeRaiz(NavTreeModel &tree, NavTreeNode *raiz)
{
    if (!podeConsultar())
        return;
    switch (m_nav.FiltragemParticipantes) {
    case 0:
        CriaNosParticipantes(tree, raiz, Filtro::Membros);
        break;
    case 2:
        CriaNosParticipantes(tree, raiz, Filtro::Todos);
        // Once everybody is shown, the statement saved by "Limpa Registros" no longer applies.
        SQLFiltraPessoasAnterior.clear();
        break;
    case 4:
        CriaNosParticipantes(tree, raiz, Filtro::SemRegistros);
        break;
    case 1:
    case 3:
        // The filter has not given a statement yet, so living natural persons with bond 'M' are
        // listed. Unlike mode 0, this does not ask for Ativo = 'S'.
        if (SQLParticipantesFiltrados.isEmpty())
            SQLParticipantesFiltrados = QStringLiteral(
                "SELECT Codigo, Obs, Nome, Tel, EnderecoCompleto, EMail100, Sexo, CodVinculo, "
                "TipoPessoa, DataNasc, DataFalec, Info1, Info2, Doador, DoadorDeOrgaos, Congrega, "
                "CodIgreja FROM Participantes WHERE CodVinculo = 'M' AND DataFalec IS NULL "
                "AND TipoPessoa = 'F' ORDER BY Nome");
        CriaNosParticipantesFiltrados(tree);
        break;
    default:
        break;
    }
}

// Gives the SQL of a fixed choice, sorted by name. The team, function and file choices expect the
// value :codigo; an empty result means that there is nobody to read.
QString PeopleTree::Statement(Filtro filtro) const
{
    switch (filtro) {
    case Filtro::Membros:
        return kCampos + QStringLiteral(" WHERE P.DataFalec IS NULL AND P.Ativo = 'S' AND P.CodVinculo = 'M'") + kOrdem;
    case Filtro::Equipe:
        // Testing with IN instead of joining keeps a person to one row even if the link table
        // repeats the pair.
        return kCampos + QStringLiteral(" WHERE P.Codigo IN (SELECT CodParticipante FROM "
                                        "EquipesXParticipantes WHERE CodEquipe = :codigo)") + kOrdem;
    case Filtro::Funcao:
        return kCampos + QStringLiteral(" WHERE P.TipoPessoa = 'F' AND P.Codigo IN (SELECT "
                                        "CodParticipante FROM ParticipanteXFuncoes WHERE CodFuncao = :codigo)") + kOrdem;
    case Filtro::Arquivo:
        return kCampos + QStringLiteral(" WHERE P.TipoPessoa = 'F' AND P.Codigo IN (SELECT CodUsuario "
                                        "FROM ArquivosXUsuarios WHERE CodArquivo = :codigo AND TipoUsuario = 'P')") + kOrdem;
    case Filtro::Todos:
        return kCampos + kOrdem;
    case Filtro::SemRegistros:
        break;
    }
    return QString();
}

QString PeopleTree::NomeDoVinculo(const QString &codigo) const
{
    return m_settings.NomeDoVinculo(codigo);
}

// Decides what the caption will be made of. With ages switched on, a natural person always gets
// one, but a legal person only for a listed bond: "S" shows it, "M" does not. For a legal person
// the bond serves only this test and its text is left empty.
TParticipante::FormaDaLegenda PeopleTree::forma(const QString &tipoPessoa, const QString &vinculo, int idade) const
{
    const bool juridica = tipoPessoa == QLatin1String("J");
    const bool comIdade = m_settings.IdadeNoCadastro() && (!juridica || legendaComIdade(vinculo));
    return {comIdade, idade, !juridica, juridica ? QString() : vinculo};
}

// Looks the positions up by name once per statement instead of once per row. Columns a statement
// does not select, such as NumEquipes in the filter's one, come out negative and are tested for
// later.
PeopleTree::Colunas::Colunas(const JetRow &row)
    : codigo(row.columnIndex("Codigo")), nome(row.columnIndex("Nome")), sexo(row.columnIndex("Sexo")),
      tipo(row.columnIndex("TipoPessoa")), vinculo(row.columnIndex("CodVinculo")),
      nascimento(row.columnIndex("DataNasc")), falecimento(row.columnIndex("DataFalec")),
      equipes(row.columnIndex("NumEquipes"))
{
}

// Turns a row into a node ready to be added. tipoLegenda affects only the caption: "F" or "J"
// forces that form, "M" leaves out the bond's name, and anything else follows the person's own
// type.
NavTreeModel::NovoNo PeopleTree::no(const JetRow &row, const Colunas &c, const QDate &hoje,
                                    const QString &tipoLegenda, bool semFilhos) const
{
    auto texto = [&row](int coluna) { return coluna < 0 ? QString() : row.text(coluna); };
    const int codigo = row.value(c.codigo).toInt();
    const QString nome = texto(c.nome), codVinculo = letra(row, c.vinculo);
    const QString tipo = letra(row, c.tipo), sexo = letra(row, c.sexo);
    const bool juridica = tipo == QLatin1String("J");
    const QDate nascimento = dataDe(row, c.nascimento);
    const int idade = U_OV_VarConversion::IdadeN(nascimento, hoje);
    // Binds to one of two texts that both live until the end of the method, so nothing is copied.
    const QString &tipoDaLegenda = tipoLegenda == QLatin1String("F") || tipoLegenda == QLatin1String("J")
                                       ? tipoLegenda : tipo;
    // A legal person passes the raw bond code, which forma compares with its list; a natural
    // person passes the name to show. In the members' list the name would be the same on every
    // line, so it is dropped.
    const QString vinculo = tipoDaLegenda == QLatin1String("J") ? codVinculo
                            : tipoLegenda == QLatin1String("M") ? QString() : NomeDoVinculo(codVinculo);
    const bool falecida = preenchida(row, c.falecimento);
    // The icon follows the person's real type even where the caption form was forced.
    const int imagem = juridica ? PersonIcons::RetornaIconePessoaJuridica(codVinculo)
                                : PersonIcons::IconePessoaFisica(sexo, falecida);
    // A natural person can always be expanded, without a check on what lies below.
    bool filhos = !juridica;
    // The count comes with the row when the statement has it; otherwise one extra query runs for
    // each legal person, which is slower on long lists.
    if (juridica)
        filhos = c.equipes >= 0 ? row.value(c.equipes).toInt() > 0
                                : m_expansao.PossuiFilhos(QStringLiteral(
                                      "SELECT Count(*) AS NumRec FROM EquipesXParticipantes "
                                      "WHERE CodParticipante = :codigo"), {{"codigo", codigo}});
    // One small node a person: what the tree shows and the few texts its
    // actions ask of the node; the person's page reads the rest. The caption
    // is made when the tree shows the node.
    return {QString(),
            std::make_unique<TParticipante>(ntParticipante, nome, sexo, tipo, codigo,
                                            forma(tipoDaLegenda, vinculo, idade)),
            imagem, imagem, filhos && !semFilhos, true};
}

// Reads the whole statement into nodes without touching the tree, so the caller decides when to
// replace the old ones.
std::vector<NavTreeModel::NovoNo> PeopleTree::nos(const QString &sql, const QVariantMap &params,
                                                  const std::function<bool(const JetRow &)> &aceita,
                                                  const QString &tipoLegenda, bool semFilhos, int antes) const
{
    // The date is taken once, so all ages in a build refer to the same day even past midnight.
    const QDate hoje = m_clock ? m_clock->Today() : QDate::currentDate();
    std::vector<NavTreeModel::NovoNo> novos;
    // The earlier number of nodes is only a guess at the size, to avoid regrowing the vector; more
    // rows still fit.
    novos.reserve(size_t(antes));
    std::optional<Colunas> colunas;
    m_sessao.Conexao().QueryEach(sql, params, [&](const JetRow &row) {
        // The positions can be looked up only from a row, so this waits for the first one; an
        // empty result never gets here.
        if (!colunas)
            colunas.emplace(row);
        // No test given means that every row is accepted.
        if (!aceita || aceita(row))
            novos.push_back(no(row, *colunas, hoje, tipoLegenda, semFilhos));
    });
    return novos;
}

void PeopleTree::CriaNosParticipantes(NavTreeModel &tree, NavTreeNode *node, Filtro filtro,
                                      int codigo)
{
    tree.BeginUpdate();
    try {
        // Counted before the deletion below, or the size hint would always be 0 after it.
        const int antes = node->Count();
        // While a team node is selected the existing children stay and the people are added to
        // them; in all other cases they are replaced.
        NavTreeNode *sel = tree.Selected();
        if (!sel || sel->Kind() != ntEquipe)
            tree.DeleteChildren(node);
        const QString sql = Statement(filtro);
        // For the choice of nobody the statement is empty, and the deletion above is all that
        // happens.
        if (!sql.isEmpty()) {
            // The code is passed only to statements that name it; the others run without values.
            const QVariantMap params =
                sql.contains(QLatin1String(":codigo")) ? QVariantMap{{"codigo", codigo}} : QVariantMap();
            std::function<bool(const JetRow &)> aceita;
            // The extra row test needs a checked "Filtra..." and never touches the members' list,
            // which has its own fixed condition.
            if (FiltraMarcado && filtro != Filtro::Membros && m_aceita)
                aceita = m_aceita;
            const NavTreeModel *atual = m_nav.TreeViewAtual();
            // In the hymnal, song and function trees people are leaves, whatever their type or
            // team count.
            const bool semFilhos = atual && (atual->Id() == TreeId::tvHinarios
                                             || atual->Id() == TreeId::tvMusicas
                                             || atual->Id() == TreeId::tvFuncoes);
            tree.AddMany(node, nos(sql, params, aceita,
                                   filtro == Filtro::Membros ? QStringLiteral("M") : QString(), semFilhos, antes));
        }
    } catch (...) {
        // The update must be closed on failure too, since every BeginUpdate needs its EndUpdate;
        // the error then goes on to the caller.
        tree.EndUpdate();
        throw;
    }
    tree.EndUpdate();
    // Counts what the node really holds now, so a node left empty loses its expand mark.
    tree.SetHasChildren(node, node->Count() > 0);
}

// Rebuilds the root from the filter's statement and then opens it, which the build by fixed choice
// does not do.
void PeopleTree::CriaNosParticipantesFiltrados(NavTreeModel &tree)
{
    NavTreeNode *raiz = tree.FirstNode();
    if (!raiz)
        return;
    tree.BeginUpdate();
    try {
        const PeopleListFilter &faixa = m_nav.FiltroPessoas;
        const QDate hoje = m_clock ? m_clock->Today() : QDate::currentDate();
        std::function<bool(const JetRow &)> aceita;
        // The test captures locals by reference, which holds because nos uses it only during the
        // call below. With no active range every row passes.
        if (faixa.Ativo())
            aceita = [&](const JetRow &row) {
                const int cNasc = row.columnIndex("DataNasc");
                // A statement without the birth date hands over a null date, leaving the decision
                // to the range.
                return faixa.Aceita(cNasc < 0 ? QDate() : StoredDate::dateOf(row.value(cNasc)), hoje);
            };
        // Read whole before the old nodes go: a statement that fails leaves the tree as it was.
        std::vector<NavTreeModel::NovoNo> novos = nos(SQLParticipantesFiltrados, ParametrosParticipantesFiltrados, aceita,
                                                      TipoPessoaEscolhido, false, raiz->Count());
        tree.DeleteChildren(raiz);
        tree.AddMany(raiz, std::move(novos));
    } catch (...) {
        tree.EndUpdate();
        throw;
    }
    tree.EndUpdate();
    tree.SetHasChildren(raiz, raiz->Count() > 0);
    // The flag is raised just around Expand, so that the guard set in Registra turns down the
    // expansion request and the nodes just added are not built again.
    m_expansao.CriandoNosParticipantes = true;
    tree.Expand(raiz);
    m_expansao.CriandoNosParticipantes = false;
}
