/*
 * Builds materials and copies them; a clone holds its own property values, so changing either
 * leaves the other as it was.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

Material::Material(std::string name_, MaterialPreset preset_, BlendMode blend_)
    : name(std::move(name_)), preset(preset_), blend(blend_) {}

std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

}  // namespace engine
