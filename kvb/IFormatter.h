#pragma once

#include "kvb/BinaryObjectReader.h"
#include "kvb/BinaryObjectWriter.h"

namespace KVB {

/// Writes and reads one value of T in the binary object layout. `Deserialize` reads into
/// `value`: an object already there is reused, its members read overwrite its own.
template <class T>
class IFormatter {
public:
    virtual ~IFormatter() = default;
    virtual void Serialize(BinaryObjectWriter& writer, const T& value) const = 0;
    virtual void Deserialize(BinaryObjectReader& reader, T& value) const = 0;
};

}  // namespace KVB
