// What one login or password change costs in the digest, against the bare
// library call it wraps: libsodium's Argon2id with the same limits, key size
// and a salt of the same size, called directly.
#include "BenchRatio.h"

#include "core/security/PasswordDigest.h"

#include <benchmark/benchmark.h>
#include <sodium.h>

namespace {

void BM_PasswordDigest(benchmark::State &state)
{
    const PasswordDigest digest(PasswordDigest::kDefaultSalt, PasswordDigest::NewInstallationSalt());
    for (auto _ : state)
        benchmark::DoNotOptimize(digest.Digest(QStringLiteral("ana"), QStringLiteral("segredo1")));
}

void BM_BareArgon2id(benchmark::State &state)
{
    unsigned char salt[crypto_pwhash_SALTBYTES] = {};
    randombytes_buf(salt, sizeof salt);
    const char password[] = "segredo1";
    unsigned char key[16];
    for (auto _ : state) {
        if (crypto_pwhash(key, sizeof key, password, sizeof password - 1, salt, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
            state.SkipWithError("out of memory");
        benchmark::DoNotOptimize(key);
    }
}

void Shape(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond);
    BenchRatio::Repeated(b);
}

BENCHMARK(BM_PasswordDigest)->Apply(Shape);
BENCHMARK(BM_BareArgon2id)->Apply(Shape);

} // namespace

int main(int argc, char **argv)
{
    return BenchRatio::Run(argc, argv, [] { return sodium_init() >= 0; },
                           {{"password digest", "BM_PasswordDigest", "BM_BareArgon2id",
                             "crypto_pwhash Argon2id called directly, same limits, key and salt size", 0, "ms"}});
}
