/*
 * Resolves layer names to their position in a back-to-front list by linear search, remembering the
 * names that missed so each warns once until the list is set again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void SortingLayers::Set(std::vector<std::string> layerNames) {
    names = std::move(layerNames);
    unknown.clear();
}

SortingLayers::Found SortingLayers::Find(std::string_view name) const {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) {
        return {static_cast<int>(found - names.begin()), &*found};
    }
    // Set nodes stay put as others are inserted, so the returned name pointer lasts until the next
    // clear.
    const auto [kept, added] = unknown.insert(std::string(name));
    if (added) {
        Log::Warning("[Render] unknown sorting layer \"" + std::string(name) + "\" sorts as \"Default\"");
    }
    const auto fallback = std::find(names.begin(), names.end(), "Default");
    return {fallback != names.end() ? static_cast<int>(fallback - names.begin()) : 0, &*kept};
}

}  // namespace engine
