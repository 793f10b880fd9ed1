#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Vector4.h"

namespace engine {

/// Named material values: floats (ints are stored as floats), colours and 4D vectors. A material
/// holds its defaults in one; a renderer's own block overrides them for that renderer only.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vector4 value);

    /// The value, or none when it was never set.
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<Color> FindColor(std::string_view name) const;
    std::optional<Vector4> FindVector(std::string_view name) const;
    /// The value, or 0 / transparent black / the zero vector when it was never set.
    float GetFloat(std::string_view name) const { return FindFloat(name).value_or(0.0f); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const { return FindColor(name).value_or(Color::Clear()); }
    Vector4 GetVector(std::string_view name) const { return FindVector(name).value_or(Vector4{}); }

    bool IsEmpty() const { return floats.empty() && colors.empty() && vectors.empty(); }
    void Clear();

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Vector4, std::less<>> vectors;
};

}  // namespace engine
