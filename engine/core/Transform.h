#pragma once

#include <cstdint>

#include "engine/core/Affine2D.h"
#include "engine/core/Vector3.h"

namespace engine {

class SceneObject;

/// Placement of a scene object: local position, rotation about z (degrees, counter-clockwise)
/// and scale relative to its parent, and the world placement derived from the parent chain.
/// The z of a position is depth only; it adds up along the chain and is never rotated.
/// World rotations read back in 0..360.
///
/// The world placement is computed once and kept until a local value of this object or of an
/// ancestor changes (or the object moves to another parent); every such change also advances the
/// object's change count, which is how the physics tells a body that must be moved from one at rest.
class Transform {
public:
    explicit Transform(SceneObject& owner) : object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetObject() const { return *object; }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    /// The world z alone: `Position().z` without placing x and y.
    float Depth() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// Both at once: one change, heard once by the object's watchers.
    void SetPositionAndRotation(Vector3 position, float degrees);
    /// Product of the scales along the parent chain (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;
    /// Moves by a world-space offset.
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }
    /// Rotates by degrees about the z axis.
    void Rotate(float degrees) { SetLocalRotation(localRotation + degrees); }

    /// The world x and y axes of this object (unit length, rotation only).
    Vector2 Right() const;
    Vector2 Up() const;

    const Affine2D& LocalToWorld() const { return Placement().matrix; }
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Rotation only, no scale.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    /// Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 local) const;

    Transform* Parent() const;
    /// Moves under a new parent (null: the scene root). With keepWorldPlacement the world position,
    /// rotation and scale stay as they were; else the local values stay.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Goes up whenever the world placement may have changed: a local value of this object or of
    /// an ancestor was set, or the object changed parent; the object's watchers hear each rise.
    /// Never goes down.
    std::uint32_t ChangeCount() const { return changeCount; }

private:
    /// The world placement, each part composed from the parent's as the chain goes down.
    struct WorldPlacement {
        Affine2D matrix;
        float z = 0.0f;
        /// The sum of the rotations along the chain, not yet brought into 0..360.
        float degrees = 0.0f;
        Vector3 scale;
    };

    /// The kept world placement, computed first where it is stale (or on every read while the
    /// world's caches are off).
    const WorldPlacement& Placement() const;
    /// The local values that put this object at a world position or rotation under its parent.
    Vector3 LocalPositionFor(Vector3 position) const;
    float LocalRotationFor(float degrees) const;
    /// Marks this world placement and every descendant's stale, advancing their change counts.
    void MarkChanged();

    SceneObject* object;
    Vector3 localPosition{};
    float localRotation = 0.0f;
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    mutable WorldPlacement placement;
    // A stale object's descendants are stale too, so marking stops at the first stale one.
    mutable bool stale = true;
    std::uint32_t changeCount = 0;
};

}  // namespace engine
