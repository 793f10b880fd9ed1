#pragma once

#include <memory>

#include "kvb/IFormatter.h"

namespace KVB {

/// The formatter of a class that serializes itself: forwards to its static `Serialize` and
/// `Deserialize` pair.
template <class T>
class ForwardingFormatter final : public IFormatter<std::shared_ptr<T>> {
public:
    void Serialize(BinaryObjectWriter& writer, const std::shared_ptr<T>& value) const override {
        T::Serialize(writer, value);
    }
    void Deserialize(BinaryObjectReader& reader, std::shared_ptr<T>& value) const override {
        T::Deserialize(reader, value);
    }
};

}  // namespace KVB
