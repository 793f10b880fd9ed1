#include "engine/render/Renderer.h"

namespace engine {

namespace {

template <typename Value, typename FindIn>
Value Lookup(const MaterialPropertyBlock& own, const Material* material, FindIn find, Value fallback) {
    if (const auto value = find(own)) {
        return *value;
    }
    if (material != nullptr) {
        if (const auto value = find(material->Properties())) {
            return *value;
        }
    }
    return fallback;
}

}  // namespace

float Renderer::PropertyFloat(std::string_view name, float fallback) const {
    return Lookup(propertyBlock, material.get(), [&](const MaterialPropertyBlock& b) { return b.FindFloat(name); },
                  fallback);
}

Color Renderer::PropertyColor(std::string_view name, Color fallback) const {
    return Lookup(propertyBlock, material.get(), [&](const MaterialPropertyBlock& b) { return b.FindColor(name); },
                  fallback);
}

Vector4 Renderer::PropertyVector(std::string_view name, Vector4 fallback) const {
    return Lookup(propertyBlock, material.get(), [&](const MaterialPropertyBlock& b) { return b.FindVector(name); },
                  fallback);
}

}  // namespace engine
