#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

namespace {

template <typename Map, typename Value>
void Store(Map& map, std::string_view name, Value value) {
    const auto found = map.find(name);
    if (found != map.end()) {
        found->second = value;
        return;
    }
    map.emplace(std::string(name), value);
}

template <typename Map>
auto Find(const Map& map, std::string_view name) -> std::optional<typename Map::mapped_type> {
    const auto found = map.find(name);
    if (found == map.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { Store(floats, name, value); }

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) { Store(colors, name, value); }

void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) { Store(vectors, name, value); }

std::optional<float> MaterialPropertyBlock::FindFloat(std::string_view name) const { return Find(floats, name); }

std::optional<Color> MaterialPropertyBlock::FindColor(std::string_view name) const { return Find(colors, name); }

std::optional<Vector4> MaterialPropertyBlock::FindVector(std::string_view name) const { return Find(vectors, name); }

void MaterialPropertyBlock::Clear() {
    floats.clear();
    colors.clear();
    vectors.clear();
}

}  // namespace engine
