#pragma once

#include "kvb/Bytes.h"
#include "kvb/FormatterRegistry.h"

namespace KVB {

/// Serializes whole values through their registered formatters.
class BinarySerializer {
public:
    template <class T>
    static Bytes Serialize(const T& value, bool utf8Strings = false) {
        BinaryObjectWriter writer(utf8Strings);
        FormatterRegistry::Get<T>()->Serialize(writer, value);
        return writer.Data();
    }

    /// Reads one T from `data`; bytes after it fail with InvalidData, since the writer never
    /// leaves any.
    template <class T>
    static T Deserialize(ByteSpan data) {
        BinaryObjectReader reader(data);
        T value{};
        FormatterRegistry::Get<T>()->Deserialize(reader, value);
        if (reader.Remaining() != 0) {
            throw KvbException(ErrorKind::InvalidData, "unexpected bytes after the serialized object");
        }
        return value;
    }
};

}  // namespace KVB
