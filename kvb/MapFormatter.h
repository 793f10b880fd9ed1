#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kvb/FormatterRegistry.h"
#include "kvb/OrderedMap.h"

namespace KVB {

/// Formatter of a nullable map from string to V: a 32-bit entry count (-1 for null), then
/// each key string and value in the map's order. Values go through V's registered formatter.
/// Reading fails on a count beyond the data left (InsufficientData), a null key
/// (NullArgument "key") and a repeated key (DuplicateKey).
template <class V>
class MapFormatter final : public IFormatter<std::shared_ptr<OrderedMap<std::string, V>>> {
public:
    using Map = OrderedMap<std::string, V>;

    void Serialize(BinaryObjectWriter& writer, const std::shared_ptr<Map>& value) const override {
        if (!value) {
            writer.WriteInt32(-1);
            return;
        }
        const auto values = FormatterRegistry::Get<V>();
        writer.WriteInt32(static_cast<std::int32_t>(value->Size()));
        for (const auto& [key, entry] : *value) {
            writer.WriteString(key);
            values->Serialize(writer, entry);
        }
    }

    void Deserialize(BinaryObjectReader& reader, std::shared_ptr<Map>& value) const override {
        const std::int32_t count = reader.ReadInt32();
        if (count == -1) {
            value = nullptr;
            return;
        }
        if (count < 0) {
            throw KvbException(ErrorKind::InvalidData, "negative map count " + std::to_string(count));
        }
        reader.RequireAtLeast(count);
        if (value) {
            value->Clear();
        } else {
            value = std::make_shared<Map>();
        }
        value->Reserve(static_cast<std::size_t>(count));
        const auto values = FormatterRegistry::Get<V>();
        for (std::int32_t i = 0; i < count; ++i) {
            const std::optional<std::string> key = reader.ReadString();
            if (!key) {
                throw KvbException(ErrorKind::NullArgument, "Value cannot be null. (Parameter 'key')", "key");
            }
            V entry{};
            values->Deserialize(reader, entry);
            if (!value->TryAdd(*key, std::move(entry))) {
                throw KvbException(ErrorKind::DuplicateKey,
                                   "An item with the same key has already been added. Key: " + *key);
            }
        }
    }
};

}  // namespace KVB
