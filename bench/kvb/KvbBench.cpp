// Opening the database against the bare key derivation it is built on, and decrypting a 1 MiB
// blob against the bare cipher and MAC over the same bytes, in one run.
#include <benchmark/benchmark.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <array>
#include <future>
#include <map>
#include <sstream>

#include "kvb/BinarySerializer.h"
#include "kvb/EncryptUtil.h"
#include "kvb/LoadedModules.h"
#include "kvb/LocalDb.h"
#include "tables/GeneratedTables.h"
#include "tables/UpgradeTables.h"

namespace {

// Times four loops in two pairs, KVB work beside plain OpenSSL calls of matching size. For the
// first pair, three small tables are serialized and sealed in memory, and a resolver hands them to
// LocalDb by path. For the second pair, both sides seal the same 1 MiB pattern under the same
// 32-byte key. All sealing happens ahead of the timed loops, so only opening, deriving or
// decrypting is counted.
constexpr std::string_view Password = "bench-password-1";

KVB::Bytes Seal(const KVB::Bytes& plain, KVB::ByteSpan key) {
    std::ostringstream out;
    KVB::EncryptUtil::Encrypt(plain, key, &out);
    const std::string text = out.str();
    return KVB::Bytes(text.begin(), text.end());
}

// The numbers follow from the level: level 30 gets the id row_30, value 60 and next cost 1500.
// Tables built here differ only in their Traits type.
template <class Traits>
KVB::Bytes TableBlob(KVB::ByteSpan key) {
    auto table = std::make_shared<KVB::UpgradeTable<Traits>>();
    for (int level = 1; level <= 30; ++level) {
        auto row = std::make_shared<KVB::UpgradeRow<Traits>>();
        row->SetId("row_" + std::to_string(level));
        row->level = level;
        row->value = level * 2;
        row->nextLevelCost = level * 50;
        table->Add(*row->id(), row);
    }
    return Seal(KVB::BinarySerializer::Serialize(table), key);
}

void BM_OpenDatabaseWithThreeBlobs(benchmark::State& state) {
    // The blobs have to be sealed under the key that belongs to the password given to Initialize.
    // This derivation is outside the loop and is not timed.
    const KVB::SecretBytes key = KVB::EncryptUtil::Derive(Password);
    const std::map<std::string, KVB::Bytes> blobs{
        {"KVB_Binary/AttackPowerUpgrade", TableBlob<KVB::AttackPowerUpgrade>(key.View())},
        {"KVB_Binary/CriticalDamageUpgrade", TableBlob<KVB::CriticalDamageUpgrade>(key.View())},
        {"KVB_Binary/SwipeCountUpgrade", TableBlob<KVB::SwipeCountUpgrade>(key.View())}};
    KVB::LoadedModules::Set({&KVB::GeneratedTables::Module()});
    KVB::LocalDb::SetDefaultBinaryResolver([&blobs](const std::string& path) {
        // The promise is fulfilled before its future is returned, so waiting on it takes no time.
        // A path missing from the map makes at() throw.
        std::promise<KVB::Bytes> bytes;
        bytes.set_value(blobs.at(path));
        return bytes.get_future();
    });
    for (auto _ : state) {
        KVB::LocalDb::Initialize(Password);
    }
    benchmark::DoNotOptimize(KVB::LocalDb::GetTables().size());
}

// A 32-byte key is exactly one SHA-256 output, so PBKDF2 runs its iterations once; a longer key
// would run them again for each further block. The content of the salt does not affect the cost.
void BM_RawPbkdf2SameIterations(benchmark::State& state) {
    const std::array<unsigned char, 16> salt{};
    std::array<unsigned char, 32> key{};
    for (auto _ : state) {
        PKCS5_PBKDF2_HMAC(Password.data(), static_cast<int>(Password.size()), salt.data(), salt.size(),
                          KVB::EncryptUtil::Iterations, EVP_sha256(), key.size(), key.data());
        benchmark::DoNotOptimize(key);
    }
}

KVB::Bytes MebiByte() {
    KVB::Bytes plain(1 << 20);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Only the low byte is kept: i = 2 gives 262, stored as 6. As 131 is odd, all 256 byte
        // values occur before the pattern repeats.
        plain[i] = static_cast<std::uint8_t>(i * 131);
    }
    return plain;
}

void BM_Decrypt1MiB(benchmark::State& state) {
    const KVB::Bytes key(32, 7);
    const KVB::Bytes blob = Seal(MebiByte(), key);
    for (auto _ : state) {
        benchmark::DoNotOptimize(KVB::EncryptUtil::Decrypt(blob, key));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(blob.size()));
}

// The same work without the format: one HMAC-SHA256 over the blob's authenticated bytes and
// one AES-256-CBC decryption of its ciphertext.
void BM_RawAesCbcPlusHmac1MiB(benchmark::State& state) {
    const KVB::Bytes key(32, 7);
    const KVB::Bytes blob = Seal(MebiByte(), key);
    // 73 is the 41 bytes ahead of the ciphertext plus the 32 behind it; both numbers appear again
    // below, so a change of the blob layout must change all three.
    const std::size_t cipherSize = blob.size() - 73;
    const std::array<unsigned char, 16> iv{};
    EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    // OpenSSL may need room for one block more than the input while decrypting.
    KVB::Bytes plain(cipherSize + 16);
    std::array<unsigned char, 32> tag{};
    for (auto _ : state) {
        EVP_MAC_CTX* ctx = EVP_MAC_CTX_new(mac);
        EVP_MAC_init(ctx, key.data(), key.size(), params);
        EVP_MAC_update(ctx, blob.data(), blob.size() - 32);
        std::size_t tagLength = 0;
        EVP_MAC_final(ctx, tag.data(), &tagLength, tag.size());
        EVP_MAC_CTX_free(ctx);

        EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
        EVP_DecryptInit_ex(cipher, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
        // Without padding, OpenSSL decrypts every block as it stands and expects the input to be a
        // multiple of 16 bytes.
        EVP_CIPHER_CTX_set_padding(cipher, 0);
        int written = 0;
        EVP_DecryptUpdate(cipher, plain.data(), &written, blob.data() + 41, static_cast<int>(cipherSize));
        int last = 0;
        EVP_DecryptFinal_ex(cipher, plain.data() + written, &last);
        EVP_CIPHER_CTX_free(cipher);
        benchmark::DoNotOptimize(plain.data());
        benchmark::DoNotOptimize(tag);
    }
    EVP_MAC_free(mac);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(blob.size()));
}

}  // namespace

BENCHMARK(BM_OpenDatabaseWithThreeBlobs)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RawPbkdf2SameIterations)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Decrypt1MiB)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_RawAesCbcPlusHmac1MiB)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
