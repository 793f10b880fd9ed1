#pragma once

#include "engine/core/Affine2D.h"
#include "engine/core/Vector3.h"

namespace engine {

class SceneObject;

/// Placement of a scene object: local position, rotation about z (degrees, counter-clockwise)
/// and scale relative to its parent, and the world placement derived from the parent chain.
/// The z of a position is depth only; it adds up along the chain and is never rotated.
/// World rotations read back in 0..360.
class Transform {
public:
    explicit Transform(SceneObject& owner) : object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetObject() const { return *object; }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position) { localPosition = position; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) { localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    void SetPositionAndRotation(Vector3 position, float degrees);
    /// Product of the scales along the parent chain (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;
    /// Moves by a world-space offset.
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }
    /// Rotates by degrees about the z axis.
    void Rotate(float degrees) { localRotation += degrees; }

    /// The world x and y axes of this object (unit length, rotation only).
    Vector2 Right() const;
    Vector2 Up() const;

    Affine2D LocalToWorld() const;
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

private:
    /// The world depth alone, without the plane's matrices.
    float WorldZ() const;

    SceneObject* object;
    Vector3 localPosition{};
    float localRotation = 0.0f;
    Vector3 localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
