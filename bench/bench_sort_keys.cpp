// A list of 100,000 Portuguese names sorted in memory, as the home list and
// the grids sort on a title click: by our sort keys, made once per name from
// the comparer's tables and compared as bytes, against the stock way of the
// same, a QCollatorSortKey made once per name by the collator and compared.
// For information, the same sort asking our comparer at every comparison, as
// from the values of a list (a QVariant read at every comparison), and asking
// QCollator at every comparison. All give the same order.
// A grid's title click on a column of 100,000 names, against the stock
// QSortFilterProxyModel's sort of the same column (plain QString order, no
// collation: for information, what the proxy itself costs); for information,
// the grid as it sorted before, reading both cells and asking the comparer at
// every comparison.
#include "BenchRatio.h"
#include "NomesDaIgreja.h"

#include "core/frames/OrdenacaoDeGrade.h"
#include "core/helpers/ChavesDeOrdem.h"
#include "core/helpers/TextoPtBr.h"
#include "core/services/ScriptedMessageService.h"

#include <QCollator>
#include <QLocale>
#include <QStandardItemModel>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int kNomes = 100000;

const QStringList &nomes()
{
    static const QStringList lista = [] {
        QRandomGenerator g(38);
        QStringList l;
        for (int i = 0; i < kNomes; ++i)
            l << NomeDaIgreja(g);
        return l;
    }();
    return lista;
}

QCollator collatorPtBr()
{
    QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// The positions of the names, sorted by `menor`; the first and the last
// name's positions kept, so that no sort is left out.
template<typename Menor>
void ordena(Menor menor)
{
    std::vector<qsizetype> ordem(static_cast<size_t>(kNomes));
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), menor);
    benchmark::DoNotOptimize(ordem.front() + ordem.back());
}

void BM_SortByOurKeys(benchmark::State &state)
{
    for (auto _ : state) {
        const ChavesDeOrdem chaves(nomes());
        ordena([&](qsizetype a, qsizetype b) { return chaves.Compara(a, b) < 0; });
    }
}

void BM_SortByQCollatorSortKey(benchmark::State &state)
{
    const QCollator collator = collatorPtBr();
    for (auto _ : state) {
        std::vector<QCollatorSortKey> chaves;
        chaves.reserve(size_t(kNomes));
        for (const QString &nome : nomes())
            chaves.push_back(collator.sortKey(nome));
        ordena([&](qsizetype a, qsizetype b) { return chaves[size_t(a)].compare(chaves[size_t(b)]) < 0; });
    }
}

void BM_SortByComparer(benchmark::State &state)
{
    const QStringList &lista = nomes();
    for (auto _ : state)
        ordena([&](qsizetype a, qsizetype b) { return TextoPtBr::Compara(lista.at(a), lista.at(b)) < 0; });
}

void BM_SortByComparerFromVariants(benchmark::State &state)
{
    const QVariantList valores = [] {
        QVariantList v;
        for (const QString &nome : nomes())
            v << nome;
        return v;
    }();
    for (auto _ : state)
        ordena([&](qsizetype a, qsizetype b) {
            return TextoPtBr::Compara(valores.at(a).toString(), valores.at(b).toString()) < 0;
        });
}

void BM_SortByQCollatorPerComparison(benchmark::State &state)
{
    const QCollator collator = collatorPtBr();
    const QStringList &lista = nomes();
    for (auto _ : state)
        ordena([&](qsizetype a, qsizetype b) { return collator.compare(lista.at(a), lista.at(b)) < 0; });
}

QStandardItemModel &grade()
{
    static QStandardItemModel *modelo = [] {
        auto *m = new QStandardItemModel(kNomes, 1);
        for (int row = 0; row < kNomes; ++row)
            m->setItem(row, 0, new QStandardItem(nomes().at(row)));
        return m;
    }();
    return *modelo;
}

// The grid of before: both cells read and compared at every comparison.
class GradeDeAntes : public QSortFilterProxyModel
{
protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        return TextoPtBr::Compara(left.data().toString(), right.data().toString()) < 0;
    }
};

// The proxy made before the clock starts, its first row read after the sort.
template<typename Proxy, typename Ordena>
void ordenaGrade(benchmark::State &state, Proxy &proxy, Ordena ordena)
{
    proxy.setSourceModel(&grade());
    for (auto _ : state) {
        ordena();
        benchmark::DoNotOptimize(proxy.index(0, 0).data());
    }
}

void BM_GridSortOurs(benchmark::State &state)
{
    ScriptedMessageService messages;
    OrdenacaoDeGrade proxy(messages);
    ordenaGrade(state, proxy, [&] { proxy.SortGrid(0); });
}

void BM_GridSortStockProxy(benchmark::State &state)
{
    QSortFilterProxyModel proxy;
    ordenaGrade(state, proxy, [&] { proxy.sort(0); });
}

void BM_GridSortAsBefore(benchmark::State &state)
{
    GradeDeAntes proxy;
    ordenaGrade(state, proxy, [&] { proxy.sort(0); });
}

BENCHMARK(BM_SortByOurKeys)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_SortByQCollatorSortKey)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_SortByComparer)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_SortByComparerFromVariants)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_SortByQCollatorPerComparison)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_GridSortOurs)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_GridSortStockProxy)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_GridSortAsBefore)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    return BenchRatio::Run(
        argc, argv, [] { grade(); },
        {{"sort of 100,000 names by our sort keys, the keys made in the run", "BM_SortByOurKeys",
          "BM_SortByQCollatorSortKey", "the same sort by a QCollatorSortKey per name, made in the run", 1.0, "ms"},
         {"for information: the same sort asking our comparer at every comparison", "BM_SortByComparer",
          "BM_SortByOurKeys", "the sort by our keys", 0, "ms"},
         {"for information: our comparer on a QVariant read at every comparison", "BM_SortByComparerFromVariants",
          "BM_SortByOurKeys", "the sort by our keys", 0, "ms"},
         {"for information: the same sort asking QCollator at every comparison", "BM_SortByQCollatorPerComparison",
          "BM_SortByOurKeys", "the sort by our keys", 0, "ms"},
         {"a grid's title click on 100,000 names", "BM_GridSortOurs", "BM_GridSortStockProxy",
          "for information: the stock QSortFilterProxyModel's sort, plain QString order", 0, "ms"},
         {"for information: the grid as it sorted before", "BM_GridSortAsBefore", "BM_GridSortOurs",
          "the grid's title click", 0, "ms"}});
}
