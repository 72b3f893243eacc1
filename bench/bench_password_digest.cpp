#include "core/security/PasswordDigest.h"

#include <benchmark/benchmark.h>

// What one login or password change costs in the digest alone.
static void BM_PasswordDigest(benchmark::State &state)
{
    const PasswordDigest digest(PasswordDigest::kDefaultSalt, PasswordDigest::NewInstallationSalt());
    for (auto _ : state)
        benchmark::DoNotOptimize(digest.Digest(QStringLiteral("ana"), QStringLiteral("segredo1")));
}
BENCHMARK(BM_PasswordDigest)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
