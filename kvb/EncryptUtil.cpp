/*
 * Turns a byte buffer into a self-contained encrypted blob and back, with OpenSSL doing the
 * primitives. Both directions derive the same pair of keys, one for the cipher and one for the
 * tag, from the 32-byte project key and the salt stored in the blob. `Encrypt` tags the finished
 * ciphertext, and `Decrypt` recomputes and compares that tag before it deciphers anything.
 * `Derive` is the separate, deliberately slow step that makes a project key from a password, so
 * its cost is not paid per blob.
 */
#include "kvb/EncryptUtil.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "kvb/KvbException.h"

namespace KVB {
namespace {

constexpr std::uint32_t MAGIC = 0x5242564B;  // "KVBR" read as a little-endian integer
constexpr std::uint8_t ALG_PBKDF2_ONCE_HMAC_PER_FILE_AES_CBC_HMAC = 0x31;
constexpr std::size_t SALT_LEN = 16;
constexpr std::size_t IV_LEN = 16;
constexpr std::size_t TAG_LEN = 32;
constexpr std::size_t PROJ_KEY_LEN = 32;
// Four bytes of magic, one of algorithm, three of lengths and one reserved.
constexpr std::size_t HEADER_LEN = 9;

// The writer of the blobs reaches them only through this file, so blobs and game agree.
constexpr std::string_view SALT_LABEL = "kvbr:s|";
// Different labels give two unrelated keys from the same file key. Changing a label changes the
// derived keys, so existing blobs would then fail the tag check.
constexpr std::string_view ENC_LABEL = "kvbr:enc|";
constexpr std::string_view MAC_LABEL = "kvbr:mac|";

// One deleter type with an overload per OpenSSL handle, so a `unique_ptr` frees the handle even
// when `Fail` throws.
struct MacDeleter {
    void operator()(EVP_MAC* mac) const { EVP_MAC_free(mac); }
    void operator()(EVP_MAC_CTX* ctx) const { EVP_MAC_CTX_free(ctx); }
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

[[noreturn]] void Fail(std::string_view message) {
    throw KvbException(ErrorKind::Cryptographic, std::string(message));
}

ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The bytes 4B 56 42 52 31. They open each blob, start the input of its tag and are hashed into
// the salt in `Derive`, so a change here affects all three.
std::array<std::uint8_t, 5> BuildAAD() {
    return {static_cast<std::uint8_t>(MAGIC), static_cast<std::uint8_t>(MAGIC >> 8),
            static_cast<std::uint8_t>(MAGIC >> 16), static_cast<std::uint8_t>(MAGIC >> 24),
            ALG_PBKDF2_ONCE_HMAC_PER_FILE_AES_CBC_HMAC};
}

// HMAC-SHA256 over the parts joined end to end, with no separators or lengths between them. The
// blob tag stays unambiguous because its first three parts have the fixed sizes 5, 16 and 16, and
// only the ciphertext varies.
SecretBytes ComputeHmac(ByteSpan macKey, std::initializer_list<ByteSpan> parts) {
    std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    std::unique_ptr<EVP_MAC_CTX, MacDeleter> ctx(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr);
    if (!ctx) {
        Fail("HMAC is not available");
    }
    // A mutable array, since the OpenSSL parameter constructor takes a non-const pointer; size 0
    // there makes it measure the string itself.
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    if (EVP_MAC_init(ctx.get(), macKey.data(), macKey.size(), params) != 1) {
        Fail("HMAC init failed");
    }
    for (const ByteSpan part : parts) {
        if (!part.empty() && EVP_MAC_update(ctx.get(), part.data(), part.size()) != 1) {
            Fail("HMAC update failed");
        }
    }
    SecretBytes out(TAG_LEN);
    std::size_t length = 0;
    if (EVP_MAC_final(ctx.get(), out.Data(), &length, out.Size()) != 1 || length != TAG_LEN) {
        Fail("HMAC final failed");
    }
    return out;
}

SecretBytes KdfLabel(ByteSpan key, std::string_view label) { return ComputeHmac(key, {AsBytes(label)}); }

// A single HMAC is enough per file, as the password stretching has already been done in `Derive`.
SecretBytes DeriveKey(ByteSpan projectKey, ByteSpan salt) {
    return ComputeHmac(projectKey, {AsBytes(SALT_LABEL), salt});
}

struct EncMacKeys {
    SecretBytes encKey;
    SecretBytes macKey;
};

EncMacKeys DeriveEncMacKeys(ByteSpan projectKey, ByteSpan salt) {
    const SecretBytes fileKey = DeriveKey(projectKey, salt);
    return {KdfLabel(fileKey.View(), ENC_LABEL), KdfLabel(fileKey.View(), MAC_LABEL)};
}

Bytes Rng(std::size_t count) {
    Bytes out(count);
    if (RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        Fail("random source failed");
    }
    return out;
}

Bytes AesCbc(bool encrypt, ByteSpan key, ByteSpan iv, ByteSpan input) {
    std::unique_ptr<EVP_CIPHER_CTX, MacDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        Fail("cipher init failed");
    }
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. One spare
    // block therefore covers the output, and the final resize trims it to what was written.
    Bytes out(input.size() + 16);
    int written = 0;
    if (!input.empty() &&
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        Fail("cipher update failed");
    }
    int last = 0;
    // Encrypting writes the padded last block here, which for empty input is the whole output.
    // Decrypting checks and strips the padding here, so malformed padding shows up as this
    // failure.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        Fail(encrypt ? "cipher final failed" : "bad decrypt");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

bool IsProjectKey(const std::optional<ByteSpan>& key) { return key && key->size() == PROJ_KEY_LEN; }

// Reads the fixed-size header fields; running out of bytes there is end of data.
class HeaderCursor {
public:
    explicit HeaderCursor(ByteSpan data) : data(data) {}
    std::uint8_t Byte() {
        Need(1);
        return data[position++];
    }
    std::uint32_t UInt32() {
        Need(4);
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= static_cast<std::uint32_t>(data[position++]) << shift;
        }
        return value;
    }
    // Takes up to `count` bytes; fewer when the blob ends first.
    ByteSpan Take(std::size_t count) {
        // `position` never passes the end, so the subtraction cannot wrap.
        const std::size_t taken = std::min(count, data.size() - position);
        const ByteSpan out = data.subspan(position, taken);
        position += taken;
        return out;
    }
    std::size_t Remaining() const { return data.size() - position; }

private:
    // Runs before the cursor moves, so a read that fails consumes nothing.
    void Need(std::size_t count) const {
        if (Remaining() < count) {
            throw KvbException(ErrorKind::EndOfData, "unable to read beyond the end of the blob");
        }
    }

    ByteSpan data;
    std::size_t position = 0;
};

}  // namespace

void EncryptUtil::Encrypt(std::optional<ByteSpan> plain, std::optional<ByteSpan> projectKey, std::ostream* stream) {
    if (!plain) {
        throw KvbException(ErrorKind::NullArgument, "Value cannot be null. (Parameter 'plain')", "plain");
    }
    if (!IsProjectKey(projectKey)) {
        throw KvbException(ErrorKind::InvalidArgument, "projectKey must be 32 bytes", "projectKey");
    }
    if (stream == nullptr || !stream->good()) {
        throw KvbException(ErrorKind::InvalidArgument, "stream must be writable", "stream");
    }
    // A new salt and IV for each call mean that the same plaintext and key give a different blob
    // every time.
    const Bytes salt = Rng(SALT_LEN);
    const Bytes iv = Rng(IV_LEN);
    const EncMacKeys keys = DeriveEncMacKeys(*projectKey, salt);
    const Bytes cipher = AesCbc(true, keys.encKey.View(), iv, *plain);
    const auto aad = BuildAAD();
    // The parts and their order must match the computation in `Decrypt`, or no blob would verify.
    const SecretBytes tag = ComputeHmac(keys.macKey.View(), {aad, salt, iv, cipher});

    // The blob is assembled in memory and goes out in one write. For 100 bytes of plaintext the
    // ciphertext is 112, so the blob takes 9 + 16 + 16 + 112 + 32 = 185 bytes.
    Bytes blob;
    blob.reserve(HEADER_LEN + SALT_LEN + IV_LEN + cipher.size() + TAG_LEN);
    blob.insert(blob.end(), aad.begin(), aad.end());
    blob.insert(blob.end(), {SALT_LEN, IV_LEN, TAG_LEN, 0});
    blob.insert(blob.end(), salt.begin(), salt.end());
    blob.insert(blob.end(), iv.begin(), iv.end());
    blob.insert(blob.end(), cipher.begin(), cipher.end());
    blob.insert(blob.end(), tag.Data(), tag.Data() + tag.Size());
    stream->write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
    stream->flush();
    // Checked after the flush, so that an error from buffered output is reported too.
    if (!stream->good()) {
        throw KvbException(ErrorKind::General, "writing the blob to the stream failed");
    }
}

Bytes EncryptUtil::Decrypt(std::optional<ByteSpan> blob, std::optional<ByteSpan> projectKey) {
    if (!blob) {
        throw KvbException(ErrorKind::NullArgument, "Value cannot be null. (Parameter 'blob')", "blob");
    }
    if (!IsProjectKey(projectKey)) {
        throw KvbException(ErrorKind::InvalidArgument, "projectKey must be 32 bytes", "projectKey");
    }
    HeaderCursor cursor(*blob);
    if (cursor.UInt32() != MAGIC) {
        Fail("bad magic");
    }
    if (cursor.Byte() != ALG_PBKDF2_ONCE_HMAC_PER_FILE_AES_CBC_HMAC) {
        Fail("bad alg");
    }
    const std::uint8_t saltLen = cursor.Byte();
    const std::uint8_t ivLen = cursor.Byte();
    const std::uint8_t tagLen = cursor.Byte();
    cursor.Byte();  // reserved: any value, not covered by the tag
    // The tag does not cover the length bytes, but just one value is accepted for each, so
    // altering one fails here.
    if (saltLen != SALT_LEN || ivLen != IV_LEN || tagLen != TAG_LEN) {
        Fail("bad header sizes");
    }
    // `Take` may return a short salt or IV when the blob ends early. Nothing is left after that,
    // so the check for the tag's 32 bytes rejects the blob.
    const ByteSpan salt = cursor.Take(saltLen);
    const ByteSpan iv = cursor.Take(ivLen);
    // This must come before the subtraction below, which is unsigned and would wrap to a huge
    // count.
    if (cursor.Remaining() < TAG_LEN) {
        Fail("corrupt");
    }
    const ByteSpan cipher = cursor.Take(cursor.Remaining() - TAG_LEN);
    const ByteSpan tag = cursor.Take(TAG_LEN);

    const EncMacKeys keys = DeriveEncMacKeys(*projectKey, salt);
    const auto aad = BuildAAD();
    const SecretBytes expected = ComputeHmac(keys.macKey.View(), {aad, salt, iv, cipher});
    // `CRYPTO_memcmp` takes the same time wherever the first difference lies, unlike `memcmp`.
    if (CRYPTO_memcmp(expected.Data(), tag.data(), TAG_LEN) != 0) {
        Fail(WrongKeyMessage);
    }
    return AesCbc(false, keys.encKey.View(), iv, cipher);
}

SecretBytes EncryptUtil::Derive(std::string_view password) {
    // The salt comes from constants, so a password gives the same key on every run, and that lets
    // a blob be opened later from the password alone.
    const auto aad = BuildAAD();
    std::array<std::uint8_t, 32> digest{};
    unsigned int digestLength = 0;
    if (EVP_Digest(aad.data(), aad.size(), digest.data(), &digestLength, EVP_sha256(), nullptr) != 1) {
        Fail("SHA-256 failed");
    }
    SecretBytes key(PROJ_KEY_LEN);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), digest.data(), SALT_LEN, Iterations,
                          EVP_sha256(), static_cast<int>(key.Size()), key.Data()) != 1) {
        Fail("key derivation failed");
    }
    return key;
}

}  // namespace KVB
