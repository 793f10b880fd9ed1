#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class RectTransform;
class SceneObject;

/// What one layout of a root canvas's tree saw, so that the next may be skipped while nothing it
/// read has changed: the tree below the canvas is the same (`SceneObject::HierarchyChangedAt`)
/// and no rectangle it placed was moved through its transform since. A rectangle's own values
/// need no mark: each of its setters lays its tree out at once.
class LayoutRecord {
public:
    /// Starts a record of a layout of the tree below `root`.
    void Begin(const SceneObject& root);
    /// A rectangle the layout placed; kept only while the tree stays the same.
    void Add(const RectTransform& rect) { placed.push_back(&rect); }
    /// True when a layout of the tree below `root` would change nothing.
    bool StillHolds(const SceneObject& root) const;
    void Forget() { hierarchyAt.reset(); }

private:
    // The root's hierarchy stamp at the layout; none before the first.
    std::optional<std::uint64_t> hierarchyAt;
    std::vector<const RectTransform*> placed;
};

}  // namespace engine
