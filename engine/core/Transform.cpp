/*
 * Answers world-space reads from a placement that each object composes lazily from its parent's,
 * and turns world-space writes back into local values. Reads go up the chain through Placement and
 * refresh stale caches; writes store a local value and call MarkChanged, which spreads staleness
 * down to the children. SetParent and SetSiblingIndex edit the tree itself and report to the
 * World, whose change stamps and active states depend on it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Brings an angle into 0..360, with 360 itself excluded: -90 gives 270 and 720 gives 0.
float Normalize360(float degrees) {
    // Within a turn either way fmod would give the angle back unchanged; spare the call.
    float wrapped = degrees > -360.0f && degrees < 360.0f ? degrees : std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Adding 360 to a tiny negative angle such as -1e-6 rounds to exactly 360 in a float, which
    // must read as 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

const Transform::WorldPlacement& Transform::Placement() const {
    if (!stale) {
        return placement;
    }
    const Affine2D local = Affine2D::FromTRS(localPosition.XY(), localRotation, {localScale.x, localScale.y});
    const Transform* parent = Parent();
    if (parent == nullptr) {
        placement = {local, localPosition.z, localRotation, localScale};
    } else {
        // Refreshes the parent first; the recursion ends at a root or at a placement that is not
        // stale.
        const WorldPlacement& above = parent->Placement();
        placement = {above.matrix * local, above.z + localPosition.z, above.degrees + localRotation,
                     Vector3::Scale(above.scale, localScale)};
    }
    // With the caches off every read computes afresh.
    stale = !object->GetWorld().CachesEnabled();
    return placement;
}

void Transform::MarkChanged() {
    // Counted and reported even when already stale, so two sets with no read between them are
    // still two changes.
    ++changeCount;
    object->NotifyWatchers();
    if (stale) {
        return;
    }
    stale = true;
    for (const auto& child : object->children) {
        child->transform.MarkChanged();
    }
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    MarkChanged();
}

Vector3 Transform::Position() const {
    // Needs the parent's placement but not this object's, so reading the position of an object
    // that just moved does not rebuild its own matrix.
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return localPosition;
    }
    const WorldPlacement& above = parent->Placement();
    const Vector2 xy = above.matrix.Apply(localPosition.XY());
    return {xy.x, xy.y, above.z + localPosition.z};
}

float Transform::Depth() const { return Placement().z; }

// Undoes the parent's matrix: under an unrotated parent at x 10 with scale 2, world x 14 becomes
// local x 2. Depth is a plain difference, matching the sum in Placement.
Vector3 Transform::LocalPositionFor(Vector3 position) const {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return position;
    }
    const WorldPlacement& above = parent->Placement();
    const Vector2 xy = above.matrix.Inverse().Apply(position.XY());
    return {xy.x, xy.y, position.z - above.z};
}

// The result is not wrapped: world 10 under a parent at 350 gives -340, which Rotation reads back
// as 10.
float Transform::LocalRotationFor(float degrees) const {
    const Transform* parent = Parent();
    return parent != nullptr ? degrees - parent->Rotation() : degrees;
}

void Transform::SetPosition(Vector3 position) { SetLocalPosition(LocalPositionFor(position)); }

float Transform::Rotation() const { return Normalize360(Placement().degrees); }

void Transform::SetRotation(float degrees) { SetLocalRotation(LocalRotationFor(degrees)); }

void Transform::SetPositionAndRotation(Vector3 position, float degrees) {
    // Neither local value depends on the other, so both are set before the one change is marked.
    localPosition = LocalPositionFor(position);
    localRotation = LocalRotationFor(degrees);
    MarkChanged();
}

Vector3 Transform::LossyScale() const { return Placement().scale; }

Vector2 Transform::Right() const {
    const float radians = Rotation() * MathUtil::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

Vector2 Transform::Up() const {
    const float radians = Rotation() * MathUtil::Deg2Rad;
    return {-std::sin(radians), std::cos(radians)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldPlacement& world = Placement();
    const Vector2 xy = world.matrix.Apply(local.XY());
    // Depth is added without scale, as along the parent chain; TransformVector does scale z.
    return {xy.x, xy.y, world.z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const WorldPlacement& own = Placement();
    const Vector2 xy = own.matrix.Inverse().Apply(world.XY());
    return {xy.x, xy.y, world.z - own.z};
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    const float radians = Rotation() * MathUtil::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * local.x - s * local.y, s * local.x + c * local.y, local.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    const float radians = -Rotation() * MathUtil::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * world.x - s * world.y, s * world.x + c * world.y, world.z};
}

Vector3 Transform::TransformVector(Vector3 local) const {
    const Vector2 xy = LocalToWorld().ApplyLinear(local.XY());
    return {xy.x, xy.y, local.z * LossyScale().z};
}

Transform* Transform::Parent() const { return object->parent != nullptr ? &object->parent->transform : nullptr; }

void Transform::SetParent(Transform* newParent, bool keepWorldPlacement) {
    SceneObject* target = newParent != nullptr ? &newParent->GetObject() : nullptr;
    if (target == object->parent) {
        return;
    }
    // Starts at the target itself, so an object cannot become its own parent either. The walk
    // comes before any edit, so a throw leaves the tree as it was.
    for (SceneObject* ancestor = target; ancestor != nullptr; ancestor = ancestor->parent) {
        if (ancestor == object) {
            throw std::invalid_argument("an object cannot become a child of its own descendant");
        }
    }
    // Read before the move: afterwards these would resolve under the new parent.
    const Vector3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    World& world = object->GetWorld();
    // Holds the object alive while neither the old list nor the new one owns it. Detaching stamps
    // the old ancestors; the stamp after linking reaches the new ones.
    std::shared_ptr<SceneObject> self = world.DetachFromParent(*object);
    if (target != nullptr) {
        object->parent = target;
        target->children.push_back(self);
        world.MarkHierarchyChanged(*object);
    } else {
        world.AddRoot(self);
    }

    // The cached placement came from the old parent, so it goes stale even when the local values
    // stay.
    MarkChanged();
    if (keepWorldPlacement) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = newParent != nullptr ? newParent->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives 3. No local value can undo a parent
        // scale of zero, so the world scale is then stored as it is.
        auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y), divide(worldScale.z, parentScale.z)});
    }
    // Comes last so that enable and disable callbacks find the final placement. Moving under an
    // inactive parent switches an active object off.
    world.OnActiveChanged(*object);
}

int Transform::ChildCount() const { return static_cast<int>(object->children.size()); }

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range("child index out of range");
    }
    return object->children[static_cast<std::size_t>(index)]->transform;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = object->parent != nullptr ? object->parent->children : object->GetWorld().Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == object) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (object->parent == nullptr) {
        return;
    }
    auto& siblings = object->parent->children;
    const int current = GetSiblingIndex();
    std::shared_ptr<SceneObject> self = siblings[static_cast<std::size_t>(current)];
    siblings.erase(siblings.begin() + current);
    // Clamped after the removal, so the index counts places in the shortened list: moving A to 2
    // in A B C D gives B C A D, and the 4 that SetAsLastSibling passes becomes 3, the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, self);
    // Order alone changed, so the hierarchy is stamped but the placement is not marked.
    object->GetWorld().MarkHierarchyChanged(*object);
}

void Transform::SetAsLastSibling() {
    if (object->parent != nullptr) {
        SetSiblingIndex(static_cast<int>(object->parent->children.size()));
    }
}

}  // namespace engine
