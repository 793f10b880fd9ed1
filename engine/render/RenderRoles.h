#pragma once

#include <typeinfo>
#include <unordered_map>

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
    std::unordered_map<const std::type_info*, Role> byClass;
};

}  // namespace engine
