#include "core/security/PasswordDigest.h"

#include <benchmark/benchmark.h>
#include <sodium.h>

// What one login or password change costs in the digest alone, beside the
// bare Argon2id call with the same limits: the salt and the text around it
// must cost next to nothing.
static void BM_PasswordDigest(benchmark::State &state)
{
    const PasswordDigest digest(PasswordDigest::kDefaultSalt, PasswordDigest::NewInstallationSalt());
    for (auto _ : state)
        benchmark::DoNotOptimize(digest.Digest(QStringLiteral("ana"), QStringLiteral("segredo1")));
}
BENCHMARK(BM_PasswordDigest)->Unit(benchmark::kMillisecond);

static void BM_BareArgon2id(benchmark::State &state)
{
    if (sodium_init() < 0)
        state.SkipWithError("libsodium");
    unsigned char salt[crypto_pwhash_SALTBYTES] = {};
    unsigned char key[16];
    const char password[] = "segredo1";
    for (auto _ : state) {
        benchmark::DoNotOptimize(crypto_pwhash(key, sizeof key, password, sizeof password - 1, salt,
                                               crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                               crypto_pwhash_ALG_ARGON2ID13));
    }
}
BENCHMARK(BM_BareArgon2id)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
