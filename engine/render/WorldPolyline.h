#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/BlendMode.h"
#include "engine/render/LineMesh.h"

namespace engine {

class CameraView;
class IRenderer;

/// A line through world points, gathered for one draw: widths in world units become field pixels
/// at each point's depth. Line and trail renderers keep one so their buffers are reused.
class WorldPolyline {
public:
    void Clear();
    void Add(const CameraView& view, Vector3 world, float width, Color color);
    void Draw(IRenderer& renderer, BlendMode blend);

private:
    std::vector<Vector2> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    LineMesh mesh;
};

}  // namespace engine
