// The people tree and the home list filled with 100,000 people, each against
// a bare program that runs the same statement (as the layer hands it to
// SQLite, prepared and stepped with sqlite3_* on a plain handle of the same
// file, the layer's collation and functions registered on it) and keeps the
// columns the list shows of every row as plain strings: the tree's twelve,
// the home list's every one. Time and peak memory: each piece of work is run
// once more in a process of its own, which reports how much memory it
// reached.
#include "BenchRatio.h"

#include "../tests/mainwindow/support/PeopleFixture.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTranslator.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/db/JetTransaction.h"
#include "mainwindow/dispatch/MainPages.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/homelist/HomeListModel.h"
#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kPessoas = 100000;

// The columns the people tree reads of each row.
const char *const kColunasDaArvore[] = {"Codigo", "Nome", "Email100", "EnderecoCompleto", "Obs", "Tel", "Sexo",
                                        "TipoPessoa", "CodVinculo", "DataNasc", "DataFalec", "NumEquipes"};

const QString kListaPessoas = QStringLiteral(
    "SELECT Nome, CodVinculo AS [Vínculo], Ativo AS [Ativo (S/N)], Sexo, DataNasc AS [Data Nasc], "
    "NULL AS Idade, DataFalec AS [Data Falec], EnderecoCompleto AS [Endereço], Bairro, Cidade, UF, "
    "Tel AS [Telefone(s)], Email100 AS [E-mail], IIf(TipoPessoa = 'F', 'Física', 'Jurídica') AS Tipo, "
    "CodVinculo FROM Participantes ORDER BY Nome");

class NullPages : public MainPages
{
public:
    void MostraPagina(const QString &) override {}
    QString PaginaAtual() const override { return {}; }
    void MostraPaginaArvore(int) override {}
    void SetTituloVisao(const QString &) override {}
};

// One database of 50,000 people and the navigation over it, built once.
struct Ambiente
{
    JetConnection db;
    ScriptedMessageService messages;
    FixedClock clock;
    TMainSettings settings;
    NullPages pages;
    RecordStateProtocol state{messages};
    CriaNosTreeViews expansao{state, db};
    TSessao sessao{db, messages, {1, QStringLiteral("admin"), QString()},
                   std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true)};
    HomeListModel lista{messages};
    std::unique_ptr<U_ChangeNode> nav;
    std::unique_ptr<PeopleTree> pessoas;
    sqlite3 *bare = nullptr; // a plain handle: none of the layer's work

    // The database of `path`, made there when it does not exist yet.
    explicit Ambiente(const QString &path)
    {
        if (!QFile::exists(path))
            cria(path);
        db.Open(path);
        nav = std::make_unique<U_ChangeNode>(state, expansao, sessao, pages, lista, &clock);
        pessoas = std::make_unique<PeopleTree>(expansao, *nav, state, sessao, settings, &clock);
        pessoas->Registra();
        nav->MudouPagina(2);
        nav->Arvore(TreeId::tvParticipantes).Select(nav->Arvore(TreeId::tvParticipantes).FirstNode());
        sqlite3_open_v2(QFile::encodeName(path).constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
        JetFunctions::registerAll(bare);
    }
    ~Ambiente() { sqlite3_close(bare); }

    static void cria(const QString &path)
    {
        JetConnection::CreateDatabase(path);
        JetConnection db;
        db.Open(path);
        PeopleFixture::CriaTabelas(db);
        JetTransaction transaction(db);
        static const char *nomes[] = {"Ana", "Bruno", "Carla", "Davi", "Élida", "Fábio", "Gisele", "Hugo"};
        for (int i = 1; i <= kPessoas; ++i) {
            PeopleFixture::Pessoa p{};
            p.codigo = i;
            p.nome = QStringLiteral("%1 da Silva %2").arg(QString::fromUtf8(nomes[i % 8])).arg(i);
            p.sexo = i % 2 ? QStringLiteral("M") : QStringLiteral("F");
            p.vinculo = QStringLiteral("MFCTV").mid(i % 5, 1);
            p.nascimento = QStringLiteral("%1-%2-%3 00:00:00").arg(1930 + i % 90).arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            if (i % 50 == 0) {
                p.tipo = QStringLiteral("J");
                p.vinculo = QStringLiteral("R");
            }
            PeopleFixture::Adiciona(db, p);
        }
        db.Execute("INSERT INTO EquipesXParticipantes SELECT 1, Codigo, NULL FROM Participantes WHERE Codigo % 100 = 0");
        transaction.Commit();
    }
};

// The database's file: the one a parent run made (the processes that
// measure memory), or one of this run.
QString &banco()
{
    static QString path;
    return path;
}

Ambiente &ambiente()
{
    static QTemporaryDir dir;
    if (banco().isEmpty())
        banco() = dir.filePath(QStringLiteral("Quorvelle.mdb"));
    static Ambiente a(banco());
    return a;
}

// Runs the statement as the layer translates it and keeps, of every row,
// the text of the columns named (every column when none is named); the
// number of rows.
int bareKeep(sqlite3 *db, const QString &jetSql, const std::vector<std::string> &names,
             std::vector<std::vector<std::string>> &rows)
{
    const QByteArray sql = JetTranslator::translate(jetSql).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        return -1;
    std::vector<int> columns;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        if (names.empty() || std::find(names.begin(), names.end(), sqlite3_column_name(stmt, c)) != names.end())
            columns.push_back(c);
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::vector<std::string> &row = rows.emplace_back();
        row.reserve(columns.size());
        for (const int c : columns) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
            row.emplace_back(text ? text : "", size_t(sqlite3_column_bytes(stmt, c)));
        }
    }
    sqlite3_finalize(stmt);
    return int(rows.size());
}

const std::vector<std::string> &colunasDaArvore()
{
    static const std::vector<std::string> names(std::begin(kColunasDaArvore), std::end(kColunasDaArvore));
    return names;
}

void bareQuery(benchmark::State &state, const QString &jetSql, const std::vector<std::string> &names)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        if (bareKeep(a.bare, jetSql, names, rows) != kPessoas)
            state.SkipWithError("wrong number of people");
        benchmark::DoNotOptimize(rows.data());
    }
}

// The statement the people tree runs for the plain list.
void BM_BareTreeQuery(benchmark::State &state)
{
    bareQuery(state, ambiente().pessoas->Statement(PeopleTree::Filtro::Todos), colunasDaArvore());
}

void BM_PeopleTreeExpansion(benchmark::State &state)
{
    Ambiente &a = ambiente();
    NavTreeModel &tree = a.nav->Arvore(TreeId::tvParticipantes);
    for (auto _ : state) {
        a.pessoas->CriaNosParticipantes(tree, tree.FirstNode(), PeopleTree::Filtro::Todos);
        if (tree.FirstNode()->Count() != kPessoas)
            state.SkipWithError("wrong number of people");
    }
}

void BM_BareListQuery(benchmark::State &state)
{
    bareQuery(state, kListaPessoas, {});
}

// The home list refilled with every person, and every row drawn once, as a
// scroll through the whole list would: the text of each cell and its picture.
int listaDesenhada(Ambiente &a)
{
    a.nav->AtualizaLstVwRegistros({QStringLiteral("Pessoas cadastradas"), kListaPessoas, {}, -1, {}});
    int soma = 0;
    for (int r = 0; r < a.lista.rowCount(); ++r) {
        for (int c = 0; c < a.lista.columnCount(); ++c)
            soma += int(a.lista.Texto(r, c).size());
        soma += a.lista.Imagem(r);
    }
    benchmark::DoNotOptimize(soma);
    return a.lista.rowCount();
}

void BM_HomeList(benchmark::State &state)
{
    Ambiente &a = ambiente();
    // A new filter result: the list is refilled at every call.
    a.nav->FiltragemParticipantes = 3;
    for (auto _ : state) {
        if (listaDesenhada(a) != kPessoas)
            state.SkipWithError("wrong number of rows");
    }
}

// Memory, in kB, from the process's own status.
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// One piece of work, run once in this process after the database is open:
// prints the peak memory of the process and what the work itself added.
int medeMemoria(const QString &oque)
{
    Ambiente &a = ambiente();
    QFile limpa(QStringLiteral("/proc/self/clear_refs"));
    if (limpa.open(QIODevice::WriteOnly))
        limpa.write("5"); // the peak starts again from here
    limpa.close();
    const long antes = statusKb("VmRSS:");
    NavTreeModel &tree = a.nav->Arvore(TreeId::tvParticipantes);
    std::vector<std::vector<std::string>> rows;
    if (oque == u"arvore") {
        a.pessoas->CriaNosParticipantes(tree, tree.FirstNode(), PeopleTree::Filtro::Todos);
    } else if (oque == u"arvore-bare") {
        bareKeep(a.bare, a.pessoas->Statement(PeopleTree::Filtro::Todos), colunasDaArvore(), rows);
    } else if (oque == u"lista") {
        a.nav->FiltragemParticipantes = 3;
        listaDesenhada(a);
    } else {
        bareKeep(a.bare, kListaPessoas, {}, rows);
    }
    std::printf("%ld %ld\n", statusKb("VmHWM:"), statusKb("VmHWM:") - antes);
    return 0;
}

// The peak memory of each piece of work, each in a process of its own over
// the database this run made.
void comparaMemoria(const char *argv0)
{
    const auto mede = [argv0](const char *oque) {
        QProcess filho;
        filho.start(QString::fromLocal8Bit(argv0), {QStringLiteral("--memoria=") + QLatin1String(oque),
                                                    QStringLiteral("--banco=") + banco()});
        filho.waitForFinished(600000);
        const QList<QByteArray> kb = filho.readAllStandardOutput().trimmed().split(' ');
        return std::pair<double, double>(kb.value(0).toDouble() / 1024, kb.value(1).toDouble() / 1024);
    };
    for (const auto &[what, ours, bare] : {std::tuple{"people tree of 100,000 people", "arvore", "arvore-bare"},
                                           std::tuple{"home list of 100,000 people", "lista", "lista-bare"}}) {
        const auto [oursPeak, oursAdded] = mede(ours);
        const auto [barePeak, bareAdded] = mede(bare);
        std::printf("peak memory, %s\n  ours: %.1f MB (the work %.1f MB)\n  bare: %.1f MB (the work %.1f MB; "
                    "the same statement on a plain handle, the shown columns kept as strings)\n"
                    "  ratio: %.2fx of the process, %.2fx of the work (target 1.50x)\n",
                    what, oursPeak, oursAdded, barePeak, bareAdded, oursPeak / barePeak, oursAdded / bareAdded);
    }
}

void Shape(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(3);
    BenchRatio::Repeated(b);
}

BENCHMARK(BM_BareTreeQuery)->Apply(Shape);
BENCHMARK(BM_PeopleTreeExpansion)->Apply(Shape);
BENCHMARK(BM_BareListQuery)->Apply(Shape);
BENCHMARK(BM_HomeList)->Apply(Shape);

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], "--banco=", 8) == 0)
            banco() = QString::fromLocal8Bit(argv[i] + 8);
    }
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], "--memoria=", 10) == 0) {
            QCoreApplication application(argc, argv);
            return medeMemoria(QString::fromLocal8Bit(argv[i] + 10));
        }
    }
    // 100,000 people, built before anything is timed.
    const char *baseline = "the translated statement stepped with sqlite3_* on a plain handle, layer's collation "
                           "and functions, the shown columns of every row kept as strings";
    const int rc = BenchRatio::Run(argc, argv, [] { ambiente(); },
                                   {{"people tree expansion, 100,000 people", "BM_PeopleTreeExpansion",
                                     "BM_BareTreeQuery", baseline, 1.3, "ms"},
                                    {"home list of 100,000 people, filled and every row drawn", "BM_HomeList",
                                     "BM_BareListQuery", baseline, 1.3, "ms"}});
    QCoreApplication application(argc, argv);
    comparaMemoria(argv[0]);
    return rc;
}
