// The people tree and the home list filled with 50,000 people, each against
// the bare query that reads the same rows: the statement as the layer hands
// it to SQLite, prepared and stepped with sqlite3_* on a plain handle of the
// same file (with the layer's collation and functions registered on it),
// every column of every row read.
#include "BareRow.h"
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
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

constexpr int kPessoas = 50000;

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
    QTemporaryDir dir;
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

    Ambiente()
    {
        const QString path = dir.filePath(QStringLiteral("Quorvelle.mdb"));
        JetConnection::CreateDatabase(path);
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
        nav = std::make_unique<U_ChangeNode>(state, expansao, sessao, pages, lista, &clock);
        pessoas = std::make_unique<PeopleTree>(expansao, *nav, state, sessao, settings, &clock);
        pessoas->Registra();
        nav->MudouPagina(2);
        nav->Arvore(TreeId::tvParticipantes).Select(nav->Arvore(TreeId::tvParticipantes).FirstNode());
        sqlite3_open_v2(QFile::encodeName(path).constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
        JetFunctions::registerAll(bare);
    }
    ~Ambiente() { sqlite3_close(bare); }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// Steps the statement as the layer translates it, reading every column of
// every row as SQLite gives it; the number of rows.
int bareRead(sqlite3 *db, const QString &jetSql)
{
    const QByteArray sql = JetTranslator::translate(jetSql).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        return -1;
    int rows = 0;
    qint64 seen = 0;
    for (; sqlite3_step(stmt) == SQLITE_ROW; ++rows)
        seen += ReadBareRow(stmt);
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(seen);
    return rows;
}

void bareQuery(benchmark::State &state, const QString &jetSql)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        if (bareRead(a.bare, jetSql) != kPessoas)
            state.SkipWithError("wrong number of people");
    }
}

// The statement the people tree runs for the plain list.
void BM_BareTreeQuery(benchmark::State &state)
{
    bareQuery(state, ambiente().pessoas->Statement(PeopleTree::Filtro::Todos));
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
    bareQuery(state, kListaPessoas);
}

void BM_HomeList(benchmark::State &state)
{
    Ambiente &a = ambiente();
    // A new filter result: the list is refilled at every call.
    a.nav->FiltragemParticipantes = 3;
    for (auto _ : state) {
        a.nav->AtualizaLstVwRegistros({QStringLiteral("Pessoas cadastradas"), kListaPessoas, {}, -1, {}});
        // Every row drawn once, as a scroll through the whole list would:
        // the text of each of its cells and its picture.
        int soma = 0;
        for (int r = 0; r < a.lista.rowCount(); ++r) {
            for (int c = 0; c < a.lista.columnCount(); ++c)
                soma += int(a.lista.Texto(r, c).size());
            soma += a.lista.Imagem(r);
        }
        benchmark::DoNotOptimize(soma);
        if (a.lista.rowCount() != kPessoas)
            state.SkipWithError("wrong number of rows");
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
    // 50,000 people, built before anything is timed.
    const char *baseline = "the translated statement stepped with sqlite3_* on a plain handle, layer's collation "
                           "and functions, every column read";
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"people tree expansion, 50,000 people", "BM_PeopleTreeExpansion", "BM_BareTreeQuery",
                             baseline, 2.0, "ms"},
                            {"home list of 50,000 people, filled and every row drawn", "BM_HomeList",
                             "BM_BareListQuery", baseline, 2.0, "ms"}});
}
