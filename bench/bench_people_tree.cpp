// The people tree and the home list filled with 50,000 people, each against
// the bare query that reads the same rows.
#include "../tests/mainwindow/support/PeopleFixture.h"

#include "core/db/JetConnection.h"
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
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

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
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

std::map<std::string, double> g_segundos;

void registra(benchmark::State &state, const char *nome, double total)
{
    g_segundos[nome] = total / double(state.iterations());
}

// The statement the people tree runs for the plain list, read and nothing else.
void BM_BareTreeQuery(benchmark::State &state)
{
    Ambiente &a = ambiente();
    const QString sql = a.pessoas->Statement(PeopleTree::Filtro::Todos);
    double total = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        JetRecordset rows = a.db.Query(sql);
        benchmark::DoNotOptimize(rows.RecordCount());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }
    registra(state, "bare tree query", total);
}

void BM_PeopleTreeExpansion(benchmark::State &state)
{
    Ambiente &a = ambiente();
    NavTreeModel &tree = a.nav->Arvore(TreeId::tvParticipantes);
    double total = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        a.pessoas->CriaNosParticipantes(tree, tree.FirstNode(), PeopleTree::Filtro::Todos);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        if (tree.FirstNode()->Count() != kPessoas)
            state.SkipWithError("wrong number of people");
    }
    registra(state, "people tree", total);
}

void BM_BareListQuery(benchmark::State &state)
{
    Ambiente &a = ambiente();
    double total = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        JetRecordset rows = a.db.Query(kListaPessoas);
        benchmark::DoNotOptimize(rows.RecordCount());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }
    registra(state, "bare list query", total);
}

void BM_HomeList(benchmark::State &state)
{
    Ambiente &a = ambiente();
    // A new filter result: the list is refilled at every call.
    a.nav->FiltragemParticipantes = 3;
    double total = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        a.nav->AtualizaLstVwRegistros({QStringLiteral("Pessoas cadastradas"), kListaPessoas, {}, -1, {}});
        // Every row drawn once, as a scroll through the whole list would.
        int soma = 0;
        for (int r = 0; r < a.lista.rowCount(); ++r)
            soma += int(a.lista.Texto(r, 5).size()) + a.lista.Imagem(r);
        benchmark::DoNotOptimize(soma);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        if (a.lista.rowCount() != kPessoas)
            state.SkipWithError("wrong number of rows");
    }
    registra(state, "home list", total);
}

BENCHMARK(BM_BareTreeQuery)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PeopleTreeExpansion)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareListQuery)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HomeList)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto razao = [](const char *a, const char *b) {
        return g_segundos.count(a) && g_segundos.count(b) && g_segundos[b] > 0
                   ? g_segundos[a] / g_segundos[b] : 0.0;
    };
    std::printf("people tree expansion: %.1f ms, bare query %.1f ms, ratio %.2f (target 2.00)\n",
                g_segundos["people tree"] * 1000, g_segundos["bare tree query"] * 1000,
                razao("people tree", "bare tree query"));
    std::printf("home list fill + draw: %.1f ms, bare query %.1f ms, ratio %.2f (target 2.00)\n",
                g_segundos["home list"] * 1000, g_segundos["bare list query"] * 1000,
                razao("home list", "bare list query"));
    return 0;
}
