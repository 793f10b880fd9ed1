#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Vector4.h"

namespace engine {

/// Named material values: floats (ints are stored as floats), colours and 4D vectors. A material
/// holds its defaults in one; a renderer's own block overrides them for that renderer only.
/// Names and the `PropertyId`s made from them reach the same values.
class MaterialPropertyBlock {
public:
    MaterialPropertyBlock() = default;
    // Copied, never moved: a moved-from block would be left emptied under its old version.
    MaterialPropertyBlock(const MaterialPropertyBlock&) = default;
    MaterialPropertyBlock& operator=(const MaterialPropertyBlock&) = default;

    void SetFloat(PropertyId id, float value);
    void SetColor(PropertyId id, Color value);
    void SetVector(PropertyId id, Vector4 value);
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyId(name), value); }
    void SetVector(std::string_view name, Vector4 value) { SetVector(PropertyId(name), value); }

    /// The value, or none when it was never set.
    std::optional<float> FindFloat(PropertyId id) const;
    std::optional<Color> FindColor(PropertyId id) const;
    std::optional<Vector4> FindVector(PropertyId id) const;
    std::optional<float> FindFloat(std::string_view name) const { return FindFloat(PropertyId(name)); }
    std::optional<Color> FindColor(std::string_view name) const { return FindColor(PropertyId(name)); }
    std::optional<Vector4> FindVector(std::string_view name) const { return FindVector(PropertyId(name)); }
    /// The value, or 0 / transparent black / the zero vector when it was never set.
    float GetFloat(std::string_view name) const { return FindFloat(name).value_or(0.0f); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const { return FindColor(name).value_or(Color::Clear()); }
    Vector4 GetVector(std::string_view name) const { return FindVector(name).value_or(Vector4{}); }

    bool IsEmpty() const { return floats.empty() && colors.empty() && vectors.empty(); }
    void Clear();

    /// Changes whenever a value is set or the block is cleared; a copy shares its original's
    /// until either changes. Two blocks with the same version hold the same values, so what was
    /// read from a block holds while its version stays.
    std::uint64_t Version() const { return version; }
    /// The same for the vectors alone (a cut piece's outline is all vectors; its glow, a float,
    /// changes every frame).
    std::uint64_t VectorsVersion() const { return vectorsVersion; }

private:
    template <typename Value>
    struct Entry {
        PropertyId id;
        Value value;
    };
    // Flat and plain, so that copying a block into one that holds as many values (a renderer's
    // block read, changed and written back each frame) allocates nothing and copies memory.
    template <typename Value>
    using Values = std::vector<Entry<Value>>;

    void Changed();

    Values<float> floats;
    Values<Color> colors;
    Values<Vector4> vectors;
    // 0 for every block never changed: all of them are empty.
    std::uint64_t version = 0;
    std::uint64_t vectorsVersion = 0;
};

}  // namespace engine
