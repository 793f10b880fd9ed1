#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/KeptSceneWalk.h"

namespace engine {

class Canvas;
class SceneObject;
class HorizontalLayout;
class World;

/// The canvases and horizontal layouts on the world's active objects, in scene order, so the UI
/// need not walk the whole scene for them twice a frame. It keeps those of inactive objects too, so
/// that enabling and disabling objects leave it be: they are looked up again only when the world's
/// tree changed (see `World::HierarchyChanges`), and then only below the objects whose subtree
/// changed (see `SceneObject::HierarchyChangedAt`); with the world's caches off, everywhere every
/// time.
class CanvasIndex {
public:
    explicit CanvasIndex(const World& world) : world(world) {}

    /// The enabled root canvases, by sorting order, then scene order (see `CanvasWalk::RootCanvases`).
    std::vector<Canvas*> RootCanvases();
    /// Every horizontal layout, enabled or not, in scene order.
    std::vector<HorizontalLayout*> Layouts();

private:
    /// A canvas or a layout, the other one null.
    struct Entry {
        Canvas* canvas = nullptr;
        HorizontalLayout* layout = nullptr;
    };

    /// Finds the canvases and layouts on every object, active or not.
    class Finder final : public KeptSceneWalk<Entry>::Finder {
    public:
        bool Enters(const SceneObject& object) const override { return !object.IsDestroyed(); }
        std::uint64_t ChangedAt(const SceneObject& object) const override { return object.HierarchyChangedAt(); }
        void FindOn(const SceneObject& object, std::vector<Entry>& found) override;
        void Finish(const SceneObject&, std::vector<Entry>&) override {}
    };

    void Refresh();

    const World& world;
    Finder finder;
    KeptSceneWalk<Entry> walk;
    // The world's hierarchy count when the lists were found; none before the first look.
    std::optional<std::uint64_t> foundAt;
    std::vector<Canvas*> canvases;
    std::vector<HorizontalLayout*> layouts;
};

}  // namespace engine
