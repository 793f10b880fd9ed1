/*
 * Collects projected points, widths and colours in three parallel lists, which must stay equal in
 * length, then builds and draws one mesh from them.
 */
#include "engine/render/WorldPolyline.h"

#include "engine/render/CameraView.h"

namespace engine {

void WorldPolyline::Clear() {
    points.clear();
    widths.clear();
    colors.clear();
}

void WorldPolyline::Add(const CameraView& view, Vector3 world, float width, Color color) {
    points.push_back(view.ToField(world));
    widths.push_back(width * view.PixelsPerUnit(world.z));
    colors.push_back(color);
}

void WorldPolyline::Draw(IRenderer& renderer, BlendMode blend) {
    mesh.Build(points, widths, colors);
    mesh.Draw(renderer, blend);
}

}  // namespace engine
