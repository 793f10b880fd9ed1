#pragma once

#include <vector>

#include "kvb/FormatterRegistry.h"

namespace KVB {

/// Formatter of an array of T: a 32-bit element count, then each element through T's
/// registered formatter. The null count (-1) reads as an empty array.
template <class T>
class ArrayFormatter final : public IFormatter<std::vector<T>> {
public:
    void Serialize(BinaryObjectWriter& writer, const std::vector<T>& value) const override {
        const auto elements = FormatterRegistry::Get<T>();
        writer.WriteInt32(static_cast<std::int32_t>(value.size()));
        for (const T& element : value) {
            elements->Serialize(writer, element);
        }
    }

    void Deserialize(BinaryObjectReader& reader, std::vector<T>& value) const override {
        const std::int32_t count = reader.ReadInt32();
        value.clear();
        if (count == -1) {
            return;
        }
        if (count < 0) {
            throw KvbException(ErrorKind::InvalidData, "negative array count " + std::to_string(count));
        }
        reader.RequireAtLeast(count);
        const auto elements = FormatterRegistry::Get<T>();
        value.resize(static_cast<std::size_t>(count));
        for (T& element : value) {
            elements->Deserialize(reader, element);
        }
    }
};

}  // namespace KVB
