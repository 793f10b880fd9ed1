#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <numeric>
#include <utility>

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
    layers.Set(std::move(names));
    // What was found holds the old layers' numbers and names.
    walk.Clear();
    collectedAt.reset();
}

int RenderSystem::SortingLayerIndex(std::string_view name) const { return layers.IndexOf(name); }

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
        return *values.order == values.orderWas && *values.layerName == *values.layerNameWas;
    });
}

void RenderSystem::CollectItems() {
    const std::uint64_t structure = world.StructureChanges();
    const bool cachesEnabled = world.CachesEnabled();
    // While the structure stands no kept renderer can have gone, so their values can be read.
    const bool structureKept = cachesEnabled && collectedAt == structure;
    if (structureKept && OrdersUnchanged()) {
        return;
    }
    MakeItems(walk.Walk(world.Roots(), finder, cachesEnabled && !structureKept ? collectedAt : std::nullopt));
    // What was taken from the last walk holds the sorting values found then; one changed since may
    // be anywhere, so then everything is found afresh.
    if (cachesEnabled && !structureKept && !OrdersUnchanged()) {
        MakeItems(walk.Walk(world.Roots(), finder, std::nullopt));
    }
    collectedAt = structure;
    SortItems();
}

void RenderSystem::SortItems() {
    // Every key ends in the hierarchy sequence, so the order is total and any sort gives it. The
    // items come in hierarchy order with few distinct first words (layer and order): a stable
    // counting sort by that word leaves each word's run ordered but where a group's renderers
    // differ in their inner layer or order, and only such a run is sorted further.
    runWords.clear();
    runSizes.clear();
    runOf.clear();
    // Neighbours in the hierarchy often share a word, so each look starts at the last one's run.
    std::size_t run = 0;
    for (const Item& item : items) {
        if (run >= runWords.size() || runWords[run] != item.sortKey[0]) {
            run = RunOf(item.sortKey[0], run);
        }
        runOf.push_back(run);
        ++runSizes[run];
    }
    runsInOrder.resize(runWords.size());
    std::iota(runsInOrder.begin(), runsInOrder.end(), std::size_t{0});
    std::sort(runsInOrder.begin(), runsInOrder.end(), [&](std::size_t a, std::size_t b) { return runWords[a] < runWords[b]; });
    // Each run's size becomes where the next of its items goes.
    runStarts.assign(runsInOrder.size() + 1, 0);
    std::size_t start = 0;
    for (std::size_t i = 0; i < runsInOrder.size(); ++i) {
        runStarts[i] = start;
        start += std::exchange(runSizes[runsInOrder[i]], start);
    }
    runStarts.back() = start;
    sorted.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        sorted[runSizes[runOf[i]]++] = items[i];
    }
    items.swap(sorted);
    // Out of a group an item's inner layer and order are its run's, so the sequence alone orders it.
    if (groups.empty()) {
        return;
    }
    const auto before = [](const Item& a, const Item& b) {
        if (a.sortKey[0] != b.sortKey[0]) {
            return a.sortKey[0] < b.sortKey[0];
        }
        return a.sortKey[1] != b.sortKey[1] ? a.sortKey[1] < b.sortKey[1] : a.sortKey[2] < b.sortKey[2];
    };
    for (std::size_t i = 0; i + 1 < runStarts.size(); ++i) {
        const auto first = items.begin() + static_cast<std::ptrdiff_t>(runStarts[i]);
        const auto end = items.begin() + static_cast<std::ptrdiff_t>(runStarts[i + 1]);
        if (!std::is_sorted(first, end, before)) {
            std::sort(first, end, before);
        }
    }
}

std::size_t RenderSystem::RunOf(std::uint64_t word, std::size_t hint) {
    for (std::size_t i = hint; i < runWords.size(); ++i) {
        if (runWords[i] == word) {
            return i;
        }
    }
    for (std::size_t i = 0; i < hint && i < runWords.size(); ++i) {
        if (runWords[i] == word) {
            return i;
        }
    }
    runWords.push_back(word);
    runSizes.push_back(0);
    return runWords.size() - 1;
}

void RenderSystem::MakeItems(const std::vector<DrawListEntry>& found) {
    items.clear();
    sortedBy.clear();
    groups.clear();
    masks.clear();
    for (const DrawListEntry& entry : found) {
        if (entry.mask) {
            masks.push_back(static_cast<SpriteMask*>(entry.component));
            continue;
        }
        auto* candidate = static_cast<Renderer*>(entry.component);
        sortedBy.push_back({&candidate->sortingOrder, &candidate->sortingLayerName, entry.order, entry.layerName});
        int layer = entry.layer;
        int order = entry.order;
        int group = 0;
        if (entry.group != nullptr) {
            const NumberedGroup& numbered = Numbered(*entry.group);
            group = numbered.number;
            layer = numbered.layer;
            order = numbered.order;
        }
        const int sequence = static_cast<int>(items.size());
        items.push_back({candidate, entry.layer, entry.order,
                         {Pair(layer, order), Pair(group, entry.layer), Pair(entry.order, sequence)}});
    }
}

const RenderSystem::NumberedGroup& RenderSystem::Numbered(const SortingGroup& group) {
    // A group's renderers come together, so the latest one numbered is the likeliest.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        if (it->group == &group) {
            return *it;
        }
    }
    const SortingLayers::Found layer = layers.Find(group.sortingLayerName);
    sortedBy.push_back({&group.sortingOrder, &group.sortingLayerName, group.sortingOrder, layer.name});
    return groups.emplace_back(NumberedGroup{&group, static_cast<int>(groups.size()) + 1, layer.index, group.sortingOrder});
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
