#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

/// A pre-order walk of the scene that keeps what it found on each subtree, so that the next walk
/// goes down only into the subtrees changed since (by a stamp of each object, such as
/// `SceneObject::StructureChangedAt`) and takes every other one as it was found. What a subtree
/// holds must then depend on that subtree alone, not on where it hangs.
template <class Found>
class KeptSceneWalk {
public:
    /// What the walk asks of its user.
    class Finder {
    public:
        virtual ~Finder() = default;
        /// Whether the walk goes into the object and below it at all.
        virtual bool Enters(const SceneObject& object) const = 0;
        /// The stamp that rises at every change on the object or below it.
        virtual std::uint64_t ChangedAt(const SceneObject& object) const = 0;
        /// Appends what is on the object itself.
        virtual void FindOn(const SceneObject& object, std::vector<Found>& found) = 0;
        /// Called with everything found on the object and below it, in scene order.
        virtual void Finish(const SceneObject& object, std::vector<Found>& found) = 0;
    };

    /// Everything found under the world's roots, in scene order. Subtrees whose stamp is at most
    /// `keptAt` are taken from the last walk; with none, everything is found afresh. The finder is
    /// taken as its own class, so that a final one is called directly.
    template <class F>
    const std::vector<Found>& Walk(const std::vector<std::shared_ptr<SceneObject>>& roots, F& finder,
                                   std::optional<std::uint64_t> keptAt) {
        static_assert(std::is_base_of_v<Finder, F>);
        top.found.clear();
        GatherChildren(top, roots, finder, keptAt);
        return top.found;
    }

    /// Forgets what was found.
    void Clear() { top = {}; }

private:
    struct Node;
    struct Child {
        // Only compared, never read: the object may be gone.
        const SceneObject* object = nullptr;
        std::unique_ptr<Node> node;
    };
    struct Node {
        /// What is on the object and below it, in scene order.
        std::vector<Found> found;
        /// The entered children, in order.
        std::vector<Child> children;
    };

    template <class F>
    static void Gather(Node& node, const SceneObject& object, F& finder, std::optional<std::uint64_t> keptAt) {
        node.found.clear();
        finder.FindOn(object, node.found);
        GatherChildren(node, object.Children(), finder, keptAt);
        finder.Finish(object, node.found);
    }

    /// Appends what is below each entered child to `node.found`, walking again only the children
    /// that changed or are new to it.
    template <class F>
    static void GatherChildren(Node& node, const std::vector<std::shared_ptr<SceneObject>>& children, F& finder,
                               std::optional<std::uint64_t> keptAt) {
        std::vector<Child> was;
        was.swap(node.children);
        node.children.reserve(was.size());
        std::size_t next = 0;
        for (const auto& child : children) {
            if (!finder.Enters(*child)) {
                continue;
            }
            std::unique_ptr<Node> kept = Take(was, next, child.get());
            if (kept == nullptr) {
                kept = std::make_unique<Node>();
                Gather(*kept, *child, finder, keptAt);
            } else if (!keptAt || finder.ChangedAt(*child) > *keptAt) {
                Gather(*kept, *child, finder, keptAt);
            }
            node.found.insert(node.found.end(), kept->found.begin(), kept->found.end());
            node.children.push_back({child.get(), std::move(kept)});
        }
    }

    /// The node kept for `object` among the children last walked, looked for from `next` on: the
    /// children keep their order but for those added, removed or moved.
    static std::unique_ptr<Node> Take(std::vector<Child>& was, std::size_t& next, const SceneObject* object) {
        for (std::size_t i = next; i < was.size(); ++i) {
            if (was[i].object == object) {
                next = i + 1;
                return std::move(was[i].node);
            }
        }
        return nullptr;
    }

    Node top;
};

}  // namespace engine
