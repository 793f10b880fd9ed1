#pragma once

#include <array>
#include <typeinfo>

namespace engine {

class Component;

/// What a component is to the render system: a renderer, a sprite mask, a sorting group or none
/// of them. Worked out once per component class, since the scene walk asks it of every component
/// on every active object each frame and a failed dynamic_cast walks the class's bases.
class RenderRoles {
public:
    enum class Role { None, Renderer, Mask, Group };

    Role Of(const Component& component);

private:
    struct ClassRole {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };

    static Role WorkOut(const Component& component);

    // One slot per class, picked by its type_info's address: a few loads where a hash map costs
    // a call. A class finding another in its slot works its role out again and takes the slot.
    std::array<ClassRole, 256> byClass{};
};

}  // namespace engine
