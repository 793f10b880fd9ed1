#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "kvb/Bytes.h"
#include "kvb/SecretBytes.h"

namespace KVB {

/// The cipher of the table blobs. A blob is a 9-byte header ("KVBR", algorithm 0x31, salt,
/// IV and tag lengths 16, 16, 32, a reserved byte), a fresh salt and IV, the AES-256-CBC
/// ciphertext (PKCS7) and an HMAC-SHA256 tag over magic, algorithm, salt, IV and ciphertext.
/// Stateless and safe from several threads; a null argument is `std::nullopt`. Every failure
/// is a `KvbException`; key material is wiped on every path.
class EncryptUtil {
public:
    /// Writes one blob of `plain` under the 32-byte `projectKey` at the stream's position and
    /// flushes; the stream stays open. Null `plain`: NullArgument "plain"; a key that is null or
    /// not 32 bytes: InvalidArgument "projectKey must be 32 bytes"; a null or failed stream:
    /// InvalidArgument "stream must be writable". Nothing is written when a check fails.
    static void Encrypt(std::optional<ByteSpan> plain, std::optional<ByteSpan> projectKey, std::ostream* stream);

    /// Checks one blob and returns its plaintext. Fails, in this order: NullArgument "blob";
    /// InvalidArgument "projectKey must be 32 bytes"; EndOfData while the header is read;
    /// Cryptographic "bad magic", "bad alg", "bad header sizes", "corrupt" (fewer than 32
    /// bytes after salt and IV), the wrong-key message on a tag mismatch (also for any altered
    /// byte), and the cipher's own Cryptographic failure for bad padding behind a valid tag.
    static Bytes Decrypt(std::optional<ByteSpan> blob, std::optional<ByteSpan> projectKey);

    /// The 32-byte project key: PBKDF2-HMAC-SHA256 of the password's UTF-8 bytes, 60000
    /// iterations, salted with the first 16 bytes of SHA-256 over "KVBR" and the algorithm byte.
    static SecretBytes Derive(std::string_view password);

    /// The message of a tag mismatch (a wrong password or an altered blob).
    static constexpr std::string_view WrongKeyMessage = "입력된 암호 키가 잘못 되었습니다.";
    static constexpr int Iterations = 60000;
};

}  // namespace KVB
