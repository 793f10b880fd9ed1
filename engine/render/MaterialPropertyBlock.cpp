/*
 * Keeps each kind of value in a flat list searched front to back by id, with one entry per id at
 * most. Setters and Clear change the lists first and then draw a number from a counter common to
 * all blocks, which is what lets a reader compare versions instead of values.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {

namespace {

template <typename Entries>
auto Locate(Entries& entries, PropertyId id) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.id == id; });
}

template <typename Entries, typename Value>
void Store(Entries& entries, PropertyId id, Value value) {
    const auto found = Locate(entries, id);
    // Overwriting in place keeps ids unique; a second entry would never be read, since the search
    // stops at the first match.
    if (found != entries.end()) {
        found->value = value;
        return;
    }
    entries.push_back({id, value});
}

template <typename Entries>
auto Find(const Entries& entries, PropertyId id) -> std::optional<decltype(entries.front().value)> {
    const auto found = Locate(entries, id);
    if (found == entries.end()) {
        return std::nullopt;
    }
    return found->value;
}

// Shared by every block, so that no two states of any blocks get one number.
std::uint64_t lastVersion = 0;

}  // namespace

// Setting the value already held still counts as a change and takes a new version.
void MaterialPropertyBlock::SetFloat(PropertyId id, float value) {
    Store(floats, id, value);
    Changed();
}

void MaterialPropertyBlock::SetColor(PropertyId id, Color value) {
    Store(colors, id, value);
    Changed();
}

void MaterialPropertyBlock::SetVector(PropertyId id, Vector4 value) {
    Store(vectors, id, value);
    Changed();
    // Must follow Changed(), as it copies the number just drawn. A later float or colour moves
    // only `version` on.
    vectorsVersion = version;
}

std::optional<float> MaterialPropertyBlock::FindFloat(PropertyId id) const { return Find(floats, id); }

std::optional<Color> MaterialPropertyBlock::FindColor(PropertyId id) const { return Find(colors, id); }

std::optional<Vector4> MaterialPropertyBlock::FindVector(PropertyId id) const { return Find(vectors, id); }

void MaterialPropertyBlock::Clear() {
    floats.clear();
    colors.clear();
    vectors.clear();
    Changed();
    vectorsVersion = version;
}

// Incremented before use, so the first change gets 1 and 0 stays with untouched blocks.
void MaterialPropertyBlock::Changed() { version = ++lastVersion; }

}  // namespace engine
