#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/KeptSceneWalk.h"
#include "engine/render/DrawListFinder.h"
#include "engine/render/SortingLayers.h"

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
/// The list of what to draw is kept from frame to frame: after the world's structure changed it is
/// walked again only below the objects whose subtree changed (see
/// `SceneObject::StructureChangedAt`), and sorted again only then; a sorting layer or order that
/// changed has it walked and sorted afresh. The main camera is kept until it is no longer one.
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
        const std::string* layerNameWas = nullptr;
    };

    /// A sorting group of the list, numbered when a renderer first uses it.
    struct NumberedGroup {
        const SortingGroup* group = nullptr;
        int number = 0;
        int layer = 0;
        int order = 0;
    };

    void CollectItems();
    void SortItems();
    /// The run of the items whose key starts with `word`, numbered as first met, looked for from
    /// `hint` on; a new one when there is none yet.
    std::size_t RunOf(std::uint64_t word, std::size_t hint);
    /// True while every kept item's sorting values are those its key was made from.
    bool OrdersUnchanged() const;
    /// The items and masks of what the walk found, in the walk's order.
    void MakeItems(const std::vector<DrawListEntry>& found);
    const NumberedGroup& Numbered(const SortingGroup& group);
    std::vector<SpriteMask*> MasksCovering(const Item& item) const;
    void DrawMasked(const CameraView& view, const std::vector<SpriteMask*>& masks, std::size_t first, std::size_t end);
    void DrawScene(const Camera& camera);

    World& world;
    IRenderer& renderer;
    SortingLayers layers;
    std::vector<std::function<void(IRenderer&)>> overlays;
    std::string screenshotPath;
    bool lastScreenshotSaved = false;
    DrawListFinder finder{layers};
    KeptSceneWalk<DrawListEntry> walk;
    std::vector<Item> items;
    // Each renderer's, then each group's the first time it is used.
    std::vector<SortedBy> sortedBy;
    std::vector<NumberedGroup> groups;
    std::vector<SpriteMask*> masks;
    // The sort's room: each run's first key word and size, the run of each item, the runs in key
    // order and where each starts once sorted, and the sorted items.
    std::vector<std::uint64_t> runWords;
    std::vector<std::size_t> runSizes;
    std::vector<std::size_t> runOf;
    std::vector<std::size_t> runsInOrder;
    std::vector<std::size_t> runStarts;
    std::vector<Item> sorted;
    // The world's structure count when the items were collected; none before the first walk.
    std::optional<std::uint64_t> collectedAt;
    Handle<Camera> mainCamera;
};

}  // namespace engine
