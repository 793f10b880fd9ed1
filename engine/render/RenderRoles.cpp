#include "engine/render/RenderRoles.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace engine {

RenderRoles::Role RenderRoles::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    const auto known = byClass.find(type);
    if (known != byClass.end()) {
        return known->second;
    }
    Role role = Role::None;
    if (dynamic_cast<const Renderer*>(&component) != nullptr) {
        role = Role::Renderer;
    } else if (dynamic_cast<const SpriteMask*>(&component) != nullptr) {
        role = Role::Mask;
    } else if (dynamic_cast<const SortingGroup*>(&component) != nullptr) {
        role = Role::Group;
    }
    byClass.emplace(type, role);
    return role;
}

}  // namespace engine
