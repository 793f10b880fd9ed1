#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/render/RenderRoles.h"

namespace engine {

class Camera;
class CameraView;
class IRenderer;
class Renderer;
class SceneObject;
class SortingGroup;
class SpriteMask;
class World;

/// Draws the world at the frame's drawing step: every enabled renderer on an active object, seen
/// through the main camera (`Camera::Main`), in the order sorting layer, sorting order, sorting
/// group, hierarchy; masked sprite renderers only inside the sprite masks that cover them. Then
/// the overlays (the UI), then the frame is shown. Without a main camera the field is black.
///
/// The list of what to draw is kept from frame to frame: it is walked again only after the world's
/// structure changed (see `World::StructureChanges`) and sorted again only then or when a sorting
/// layer or order changed. The main camera is kept until it is no longer one.
/// Added to a world with `world.AddSystem<RenderSystem>(world, renderer)`.
class RenderSystem : public EngineSystem {
public:
    RenderSystem(World& world, IRenderer& renderer);

    IRenderer& GetRenderer() const { return renderer; }
    /// The sorting layers, back to front. Until set there is only "Default"; a name not listed
    /// sorts as "Default" (with one warning per name).
    void SetSortingLayers(std::vector<std::string> names);
    int SortingLayerIndex(std::string_view name) const;
    /// Adds a drawing pass run after the scene, before the frame is shown, in the order added.
    void AddOverlay(std::function<void(IRenderer&)> draw);
    /// Writes the next frame drawn as a PNG file, before it is shown (so it works in a window too).
    void RequestScreenshot(std::string path);
    /// Whether the last screenshot requested was written (false until one is drawn).
    bool LastScreenshotSaved() const { return lastScreenshotSaved; }

    void Draw() override;
    /// The main camera (`Camera::Main`), kept while it stays enabled, active and tagged.
    Camera* MainCamera();

private:
    // Small and plain, so that sorting moves little.
    struct Item {
        Renderer* renderer = nullptr;
        int innerLayer = 0;
        int innerOrder = 0;
        /// Layer and order (the group's, in a group), group number, inner layer and order, hierarchy
        /// sequence, two to a word, each word ordered as its pair.
        std::array<std::uint64_t, 3> sortKey{};
    };

    /// A sorting order and layer the keys were made from (a renderer's or a sorting group's), with
    /// the values they had, to tell when one changed.
    struct SortedBy {
        const int* order = nullptr;
        const std::string* layerName = nullptr;
        int orderWas = 0;
        std::string layerNameWas;
    };

    /// The nearest enabled sorting group of the objects being walked, numbered when a renderer
    /// first uses it.
    struct GroupScope {
        const SortingGroup* group = nullptr;
        int number = 0;
        int layer = 0;
    };

    void CollectItems();
    /// True while every kept item's sorting values are those its key was made from.
    bool OrdersUnchanged() const;
    void CollectFrom(const SceneObject& object, GroupScope* scope);
    void AddItem(Renderer& candidate, GroupScope* scope);
    /// Keeps a renderer's or group's sorting fields and their values now.
    void KeepSortedBy(const int& order, const std::string& layerName);
    std::vector<SpriteMask*> MasksCovering(const Item& item) const;
    void DrawMasked(const CameraView& view, const std::vector<SpriteMask*>& masks, std::size_t first, std::size_t end);
    void DrawScene(const Camera& camera);

    World& world;
    IRenderer& renderer;
    std::vector<std::string> sortingLayers{"Default"};
    mutable std::set<std::string, std::less<>> unknownLayers;
    std::vector<std::function<void(IRenderer&)>> overlays;
    std::string screenshotPath;
    bool lastScreenshotSaved = false;
    RenderRoles roles;
    // The roles of the components of the object being walked.
    std::vector<RenderRoles::Role> objectRoles;
    std::vector<Item> items;
    // Each renderer's, then each group's the first time it is used.
    std::vector<SortedBy> sortedBy;
    std::vector<SpriteMask*> masks;
    int groupsNumbered = 0;
    // The world's structure count when the items were collected; none before the first walk.
    std::optional<std::uint64_t> collectedAt;
    Handle<Camera> mainCamera;
};

}  // namespace engine
