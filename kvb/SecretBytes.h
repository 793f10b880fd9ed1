#pragma once

#include <cstddef>
#include <cstdint>

#include "kvb/Bytes.h"

namespace KVB {

/// Key material that is overwritten with zeros when it goes away, on every path, failures
/// included. Movable, not copyable.
class SecretBytes {
public:
    SecretBytes() = default;
    explicit SecretBytes(std::size_t size);
    ~SecretBytes();
    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    std::uint8_t* Data() { return bytes.data(); }
    const std::uint8_t* Data() const { return bytes.data(); }
    std::size_t Size() const { return bytes.size(); }
    ByteSpan View() const { return bytes; }
    /// Overwrites the bytes with zeros and empties the buffer.
    void Wipe();

private:
    Bytes bytes;
};

}  // namespace KVB
