#include "core/security/PasswordDigest.h"

#include <benchmark/benchmark.h>

// What one login or password change costs in the digest alone.
static void BM_PasswordDigest(benchmark::State &state)
{
    const PasswordDigest digest;
    for (auto _ : state)
        benchmark::DoNotOptimize(digest.Digest(QStringLiteral("segredo1")));
}
BENCHMARK(BM_PasswordDigest)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
