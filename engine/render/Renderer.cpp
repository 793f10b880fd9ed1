/*
 * Resolves a property by trying the renderer's own block, then its material, then the caller's
 * fallback; the float, colour and vector getters share that one search and differ only in the
 * finder they pass.
 */
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// What `find` returns is tested before it is dereferenced, so a value of zero set in the block
// still counts as found and hides the material's.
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

float Renderer::PropertyFloat(PropertyId id, float fallback) const {
    return Lookup(propertyBlock, material.get(), [&](const MaterialPropertyBlock& b) { return b.FindFloat(id); },
                  fallback);
}

Color Renderer::PropertyColor(PropertyId id, Color fallback) const {
    return Lookup(propertyBlock, material.get(), [&](const MaterialPropertyBlock& b) { return b.FindColor(id); },
                  fallback);
}

Vector4 Renderer::PropertyVector(PropertyId id, Vector4 fallback) const {
    return Lookup(propertyBlock, material.get(), [&](const MaterialPropertyBlock& b) { return b.FindVector(id); },
                  fallback);
}

}  // namespace engine
