#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class World;

/// A camera looking down +z from its transform's position, turned with its transform's rotation
/// (a camera turned counter-clockwise shows the world turned clockwise). Screen points are play-field pixels from the bottom-left corner, y up, with z the distance in world
/// units in front of the camera; the field is the render system's logical size (540 × 960 when
/// there is none).
class Camera : public Component {
public:
    static constexpr int DefaultFieldWidth = 540;
    static constexpr int DefaultFieldHeight = 960;

    bool orthographic = true;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Vertical view angle in degrees (perspective).
    float fieldOfView = 60.0f;
    Color backgroundColor = Color::FromBytes(49, 77, 121);

    /// The first enabled camera on an active object tagged "MainCamera", or null. With a render
    /// system, the one it keeps while it stays so.
    static Camera* Main(const World& world);
    /// The same, always found by a walk of the scene.
    static Camera* FindMain(const World& world);

    int PixelWidth() const;
    int PixelHeight() const;
    /// Width over height of the field.
    float Aspect() const;
    /// Field pixels per world unit at `distance` in front of the camera.
    float PixelsPerUnit(float distance) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The world point under a screen point; its z gives the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace engine
