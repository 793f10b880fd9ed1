#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Two ints in one word that orders as the pair does: the sign bit flipped keeps negatives first.
std::uint64_t Pair(int high, int low) {
    const auto ordered = [](int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; };
    return (static_cast<std::uint64_t>(ordered(high)) << 32) | ordered(low);
}

}  // namespace

RenderSystem::RenderSystem(World& world_, IRenderer& renderer_) : world(world_), renderer(renderer_) {}

void RenderSystem::SetSortingLayers(std::vector<std::string> names) {
    sortingLayers = std::move(names);
    unknownLayers.clear();
    collectedAt.reset();
}

int RenderSystem::SortingLayerIndex(std::string_view name) const {
    const auto found = std::find(sortingLayers.begin(), sortingLayers.end(), name);
    if (found != sortingLayers.end()) {
        return static_cast<int>(found - sortingLayers.begin());
    }
    if (unknownLayers.insert(std::string(name)).second) {
        Log::Warning("[Render] unknown sorting layer \"" + std::string(name) + "\" sorts as \"Default\"");
    }
    const auto fallback = std::find(sortingLayers.begin(), sortingLayers.end(), "Default");
    return fallback != sortingLayers.end() ? static_cast<int>(fallback - sortingLayers.begin()) : 0;
}

void RenderSystem::AddOverlay(std::function<void(IRenderer&)> draw) { overlays.push_back(std::move(draw)); }

void RenderSystem::RequestScreenshot(std::string path) {
    screenshotPath = std::move(path);
    lastScreenshotSaved = false;
}

Camera* RenderSystem::MainCamera() {
    Camera* kept = mainCamera.Get();
    if (kept != nullptr && kept->IsEnabled() && kept->GetObject().IsActiveInScene() && kept->GetObject().CompareTag("MainCamera")) {
        return kept;
    }
    Camera* found = Camera::FindMain(world);
    mainCamera = found;
    return found;
}

bool RenderSystem::OrdersUnchanged() const {
    return std::all_of(sortedBy.begin(), sortedBy.end(), [](const SortedBy& values) {
        return *values.order == values.orderWas && *values.layerName == values.layerNameWas;
    });
}

void RenderSystem::CollectItems() {
    const std::uint64_t structure = world.StructureChanges();
    if (collectedAt == structure && world.CachesEnabled() && OrdersUnchanged()) {
        return;
    }
    collectedAt = structure;
    items.clear();
    sortedBy.clear();
    masks.clear();
    groupsNumbered = 0;
    for (const auto& root : world.Roots()) {
        CollectFrom(*root, nullptr);
    }
    // Every key ends in the hierarchy sequence, so the order is total and any sort gives it; a
    // merging one is the cheaper here, the items coming in long runs of one key from each pool.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.sortKey[0] != b.sortKey[0]) {
            return a.sortKey[0] < b.sortKey[0];
        }
        return a.sortKey[1] != b.sortKey[1] ? a.sortKey[1] < b.sortKey[1] : a.sortKey[2] < b.sortKey[2];
    });
}

void RenderSystem::CollectFrom(const SceneObject& object, GroupScope* scope) {
    if (object.IsDestroyed() || !object.IsActiveInScene()) {
        return;
    }
    const auto& components = object.Components();
    objectRoles.clear();
    GroupScope own;
    for (const auto& component : components) {
        const RenderRoles::Role role = component->IsDestroyed() ? RenderRoles::Role::None : roles.Of(*component);
        objectRoles.push_back(role);
        if (role == RenderRoles::Role::Group && own.group == nullptr && component->IsEnabled()) {
            own.group = static_cast<const SortingGroup*>(component.get());
            scope = &own;
        }
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component->IsEnabled()) {
            continue;
        }
        if (objectRoles[i] == RenderRoles::Role::Renderer) {
            AddItem(*static_cast<Renderer*>(component), scope);
        } else if (objectRoles[i] == RenderRoles::Role::Mask) {
            // Kept whatever its sprite: one may be given while the list is kept.
            masks.push_back(static_cast<SpriteMask*>(component));
        }
    }
    for (const auto& child : object.Children()) {
        CollectFrom(*child, scope);
    }
}

void RenderSystem::AddItem(Renderer& candidate, GroupScope* scope) {
    Item item;
    item.renderer = &candidate;
    item.innerLayer = SortingLayerIndex(candidate.sortingLayerName);
    item.innerOrder = candidate.sortingOrder;
    KeepSortedBy(candidate.sortingOrder, candidate.sortingLayerName);
    int layer = item.innerLayer;
    int order = item.innerOrder;
    int group = 0;
    if (scope != nullptr) {
        if (scope->number == 0) {
            scope->number = ++groupsNumbered;
            scope->layer = SortingLayerIndex(scope->group->sortingLayerName);
            KeepSortedBy(scope->group->sortingOrder, scope->group->sortingLayerName);
        }
        group = scope->number;
        layer = scope->layer;
        order = scope->group->sortingOrder;
    }
    const int sequence = static_cast<int>(items.size());
    item.sortKey = {Pair(layer, order), Pair(group, item.innerLayer), Pair(item.innerOrder, sequence)};
    items.push_back(item);
}

void RenderSystem::KeepSortedBy(const int& order, const std::string& layerName) {
    SortedBy& values = sortedBy.emplace_back();
    values.order = &order;
    values.layerName = &layerName;
    values.orderWas = order;
    values.layerNameWas = layerName;
}

std::vector<SpriteMask*> RenderSystem::MasksCovering(const Item& item) const {
    std::vector<SpriteMask*> covering;
    const auto position = std::make_pair(item.innerLayer, item.innerOrder);
    for (SpriteMask* mask : masks) {
        if (mask->sprite == nullptr) {
            continue;
        }
        if (mask->isCustomRangeActive) {
            const auto back = std::make_pair(SortingLayerIndex(mask->backSortingLayerName), mask->backSortingOrder);
            const auto front = std::make_pair(SortingLayerIndex(mask->frontSortingLayerName), mask->frontSortingOrder);
            if (!(back < position && position <= front)) {
                continue;
            }
        }
        covering.push_back(mask);
    }
    return covering;
}

void RenderSystem::DrawMasked(const CameraView& view, const std::vector<SpriteMask*>& covering, std::size_t first,
                              std::size_t end) {
    renderer.BeginMaskLayer();
    int left = renderer.Width();
    int top = renderer.Height();
    int right = 0;
    int bottom = 0;
    for (SpriteMask* mask : covering) {
        const QuadDraw quad = view.SpriteQuad(*mask->sprite, mask->GetTransform(), false, false, Color::White());
        renderer.DrawQuad(quad);
        const RectInt bounds = CameraView::Bounds(quad);
        left = std::min(left, bounds.x);
        top = std::min(top, bounds.y);
        right = std::max(right, bounds.x + bounds.width);
        bottom = std::max(bottom, bounds.y + bounds.height);
    }
    renderer.BeginMaskedLayer();
    for (std::size_t i = first; i < end; ++i) {
        items[i].renderer->Draw(view, renderer);
    }
    renderer.ComposeMask({left, top, right - left, bottom - top});
}

void RenderSystem::DrawScene(const Camera& camera) {
    CollectItems();
    const CameraView view(camera);
    for (std::size_t i = 0; i < items.size();) {
        if (!items[i].renderer->IsMasked()) {
            items[i].renderer->Draw(view, renderer);
            ++i;
            continue;
        }
        // Neighbouring masked renderers under the same masks share one pair of mask layers.
        const std::vector<SpriteMask*> covering = MasksCovering(items[i]);
        std::size_t end = i + 1;
        while (end < items.size() && items[end].renderer->IsMasked() && MasksCovering(items[end]) == covering) {
            ++end;
        }
        if (!covering.empty()) {
            DrawMasked(view, covering, i, end);
        }
        i = end;
    }
}

void RenderSystem::Draw() {
    const Camera* camera = MainCamera();
    renderer.BeginFrame(camera != nullptr ? camera->backgroundColor : Color::Black());
    if (camera != nullptr) {
        DrawScene(*camera);
    }
    for (const auto& overlay : overlays) {
        overlay(renderer);
    }
    if (!screenshotPath.empty()) {
        lastScreenshotSaved = renderer.SavePng(screenshotPath);
        screenshotPath.clear();
    }
    renderer.EndFrame();
}

}  // namespace engine
