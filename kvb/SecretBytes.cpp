/*
 * Owns a byte buffer and zeroes it before letting go, both on destruction and before a move
 * assignment replaces it.
 */
#include "kvb/SecretBytes.h"

#include <openssl/crypto.h>

namespace KVB {

SecretBytes::SecretBytes(std::size_t size) : bytes(size) {}

SecretBytes::~SecretBytes() { Wipe(); }

SecretBytes::SecretBytes(SecretBytes&& other) noexcept : bytes(std::move(other.bytes)) { other.bytes.clear(); }

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
    if (this != &other) {
        Wipe();
        bytes = std::move(other.bytes);
        other.bytes.clear();
    }
    return *this;
}

void SecretBytes::Wipe() {
    if (!bytes.empty()) {
        // Unlike a plain memset, OPENSSL_cleanse is not optimised away when the buffer is about to
        // die.
        OPENSSL_cleanse(bytes.data(), bytes.size());
    }
    bytes.clear();
}

}  // namespace KVB
