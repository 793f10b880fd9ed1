#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class SceneObject;
class HorizontalLayout;
class World;

/// The canvases and horizontal layouts on the world's active objects, in scene order, so the UI
/// need not walk the whole scene for them twice a frame. It keeps those of inactive objects too, so
/// that enabling and disabling objects leave it be: they are looked up again only when the world's
/// tree changed (see `World::HierarchyChanges`), or every time with its caches off.
class CanvasIndex {
public:
    explicit CanvasIndex(const World& world) : world(world) {}

    /// The enabled root canvases, by sorting order, then scene order (see `CanvasWalk::RootCanvases`).
    std::vector<Canvas*> RootCanvases();
    /// Every horizontal layout, enabled or not, in scene order.
    std::vector<HorizontalLayout*> Layouts();

private:
    void Refresh();
    /// Both lists' entries on `object` and below it, in one walk.
    void FindIn(const SceneObject& object);

    const World& world;
    // The world's hierarchy count when the lists were found; none before the first look.
    std::optional<std::uint64_t> foundAt;
    std::vector<Canvas*> canvases;
    std::vector<HorizontalLayout*> layouts;
};

}  // namespace engine
