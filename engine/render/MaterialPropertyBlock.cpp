#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {

namespace {

template <typename Entries>
auto Locate(Entries& entries, PropertyId id) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == id; });
}

template <typename Entries, typename Value>
void Store(Entries& entries, PropertyId id, Value value) {
    const auto found = Locate(entries, id);
    if (found != entries.end()) {
        found->second = value;
        return;
    }
    entries.emplace_back(id, value);
}

template <typename Entries>
auto Find(const Entries& entries, PropertyId id) -> std::optional<typename Entries::value_type::second_type> {
    const auto found = Locate(entries, id);
    if (found == entries.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace

void MaterialPropertyBlock::SetFloat(PropertyId id, float value) { Store(floats, id, value); }

void MaterialPropertyBlock::SetColor(PropertyId id, Color value) { Store(colors, id, value); }

void MaterialPropertyBlock::SetVector(PropertyId id, Vector4 value) { Store(vectors, id, value); }

std::optional<float> MaterialPropertyBlock::FindFloat(PropertyId id) const { return Find(floats, id); }

std::optional<Color> MaterialPropertyBlock::FindColor(PropertyId id) const { return Find(colors, id); }

std::optional<Vector4> MaterialPropertyBlock::FindVector(PropertyId id) const { return Find(vectors, id); }

void MaterialPropertyBlock::Clear() {
    floats.clear();
    colors.clear();
    vectors.clear();
}

}  // namespace engine
