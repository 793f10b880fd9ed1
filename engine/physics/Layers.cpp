#include "engine/physics/Layers.h"

#include <stdexcept>

namespace engine {
namespace {

const std::string NoName;

bool InRange(int layer) { return layer >= 0 && layer < Layers::MaxLayers; }

}  // namespace

Layers::Layers() {
    names[0] = "Default";
    collisionMasks.fill(AllLayers);
}

int Layers::Add(std::string_view name) {
    if (name.empty()) {
        throw std::invalid_argument("a layer needs a name");
    }
    if (const int existing = NameToLayer(name); existing >= 0) {
        return existing;
    }
    for (int layer = 0; layer < MaxLayers; ++layer) {
        if (names[static_cast<std::size_t>(layer)].empty()) {
            names[static_cast<std::size_t>(layer)] = std::string(name);
            return layer;
        }
    }
    throw std::length_error("all 32 physics layers are taken");
}

int Layers::NameToLayer(std::string_view name) const {
    if (name.empty()) {
        return -1;
    }
    for (int layer = 0; layer < MaxLayers; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) const { return InRange(layer) ? names[static_cast<std::size_t>(layer)] : NoName; }

LayerMask Layers::GetMask(std::initializer_list<std::string_view> layerNames) const {
    LayerMask mask = 0;
    for (std::string_view name : layerNames) {
        mask |= MaskOf(NameToLayer(name));
    }
    return mask;
}

LayerMask Layers::MaskOf(int layer) { return InRange(layer) ? LayerMask{1} << layer : 0; }

void Layers::SetCollision(int layerA, int layerB, bool collide) {
    if (!InRange(layerA) || !InRange(layerB)) {
        throw std::out_of_range("physics layers run from 0 to 31");
    }
    ++collisionChanges;
    auto set = [&](int row, int column) {
        LayerMask& mask = collisionMasks[static_cast<std::size_t>(row)];
        mask = collide ? (mask | MaskOf(column)) : (mask & ~MaskOf(column));
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool Layers::Collide(int layerA, int layerB) const {
    if (!InRange(layerA) || !InRange(layerB)) {
        return false;
    }
    return (collisionMasks[static_cast<std::size_t>(layerA)] & MaskOf(layerB)) != 0;
}

}  // namespace engine
