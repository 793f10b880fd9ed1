/*
 * Answers which role a component has from a small table indexed by its class, running the
 * dynamic_casts only when the slot holds another class or none.
 */
#include "engine/render/RenderRoles.h"

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace engine {

RenderRoles::Role RenderRoles::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    // The shift drops low address bits, which alignment tends to leave equal and which would crowd
    // classes into few slots.
    ClassRole& slot = byClass[(reinterpret_cast<std::uintptr_t>(type) >> 3) % byClass.size()];
    // An empty slot holds null, which no class's address equals, so its default role is never
    // returned as an answer.
    if (slot.type != type) {
        slot = {type, WorkOut(component)};
    }
    return slot.role;
}

RenderRoles::Role RenderRoles::WorkOut(const Component& component) {
    if (dynamic_cast<const Renderer*>(&component) != nullptr) {
        return Role::Renderer;
    }
    if (dynamic_cast<const SpriteMask*>(&component) != nullptr) {
        return Role::Mask;
    }
    if (dynamic_cast<const SortingGroup*>(&component) != nullptr) {
        return Role::Group;
    }
    return Role::None;
}

}  // namespace engine
