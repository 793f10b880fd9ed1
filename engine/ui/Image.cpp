/*
 * Draws an image as a grid of quads, with two lines each way when it is plain or stretched and
 * four when it is sliced. `DrawShape` works out the lines in the image's own space with their
 * texture coordinates, and `DrawGrid` carries them through the canvas transform to the painter.
 * Nothing is kept between draws, so a changed sprite, border or rectangle shows at the next one.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Affine2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

// Lines of a grid of quads, as many across as up: two for a whole image, four for a sliced one.
// Positions in the image's own space, texture coordinates 0..1.
struct Grid {
    static constexpr int MaxLines = 4;
    int lines;
    std::array<float, MaxLines> xs;
    std::array<float, MaxLines> ys;
    std::array<float, MaxLines> us;
    std::array<float, MaxLines> vs;
};

void DrawGrid(UiPainter& painter, const Affine2D& toCanvas, const Grid& grid, const Texture* texture,
              const ShapeStyle& style) {
    // On the stack: every image on screen draws one each frame.
    std::array<Vertex, Grid::MaxLines * Grid::MaxLines> vertices;
    // Six indices for each of at most 3 by 3 quads, 54 in all.
    std::array<int, 6 * (Grid::MaxLines - 1) * (Grid::MaxLines - 1)> indices;
    const int lines = grid.lines;
    std::size_t vertexCount = 0;
    for (int row = 0; row < lines; ++row) {
        for (int column = 0; column < lines; ++column) {
            // The offset is added after the transform, so it stays in canvas pixels and does not
            // turn or scale with the object.
            const Vector2 canvasPoint = toCanvas.Apply({grid.xs[column], grid.ys[row]}) + style.offset;
            vertices[vertexCount++] = {painter.ToTarget(canvasPoint), style.color, {grid.us[column], grid.vs[row]}};
        }
    }
    std::size_t indexCount = 0;
    for (int row = 0; row + 1 < lines; ++row) {
        for (int column = 0; column + 1 < lines; ++column) {
            // Vertices are numbered row by row from the lowest y. With 4 lines, row 1 and column 2
            // give corner 6, drawn as triangles 6, 7, 11 and 6, 11, 10.
            const int corner = row * lines + column;
            for (const int index : {corner, corner + 1, corner + lines + 1, corner, corner + lines + 1, corner + lines}) {
                indices[indexCount++] = index;
            }
        }
    }
    // Only the filled part may be passed on: with 2 lines that is 4 vertices and 6 indices, and
    // the rest of the arrays is uninitialised.
    painter.DrawTriangles(texture, std::span(vertices.data(), vertexCount), std::span(indices.data(), indexCount),
                          style.blend, style.silhouette);
}

// Shrinks two borders in proportion when they do not fit in the length between them.
std::array<float, 2> FitBorders(float low, float high, float length) {
    const float total = low + high;
    // The second test keeps a zero total out of the division below when the length is negative.
    if (total <= length || total <= 0.0f) {
        return {low, high};
    }
    // Borders of 30 and 10 in a length of 20 get the factor 0.5 and become 15 and 5, leaving no
    // middle.
    const float factor = length / total;
    return {low * factor, high * factor};
}

Rect FitAspect(const Rect& area, float aspect) {
    if (area.height <= 0.0f || aspect <= 0.0f) {
        return area;
    }
    const Vector2 centre = area.Center();
    // An area of 200 by 100 with aspect 1 is too wide (2 > 1): the width becomes 100 and the left
    // edge moves in by 50.
    if (area.width / area.height > aspect) {
        const float width = area.height * aspect;
        return {centre.x - width * 0.5f, area.y, width, area.height};
    }
    const float height = area.width / aspect;
    return {area.x, centre.y - height * 0.5f, area.width, height};
}

}  // namespace

void Image::DrawShape(UiPainter& painter, const ShapeStyle& style) const {
    const RectTransform& rect = Rect();
    const Affine2D toCanvas = rect.ToCanvas();
    engine::Rect area = rect.LocalRect();
    if (!sprite) {
        DrawGrid(painter, toCanvas, {2, {area.x, area.x + area.width}, {area.y, area.y + area.height}, {0, 1}, {1, 0}},
                 nullptr, style);
        return;
    }
    const RectInt& source = sprite->Rect();
    const Texture& texture = sprite->GetTexture();
    const auto textureWidth = static_cast<float>(texture.Width());
    const auto textureHeight = static_cast<float>(texture.Height());
    const float u0 = source.x / textureWidth;
    const float u1 = (source.x + source.width) / textureWidth;
    // The top edge has the smaller v, so the grids below pair `vBottom` with the lowest y.
    const float vTop = source.y / textureHeight;
    const float vBottom = (source.y + source.height) / textureHeight;
    // Slicing without borders would leave only the centre piece, so it is drawn as one quad;
    // `preserveAspect` still does not apply to it.
    if (type == ImageType::Simple || sliceBorder.IsZero()) {
        if (preserveAspect && type == ImageType::Simple && source.height > 0) {
            area = FitAspect(area, static_cast<float>(source.width) / static_cast<float>(source.height));
        }
        DrawGrid(painter, toCanvas,
                 {2, {area.x, area.x + area.width}, {area.y, area.y + area.height}, {u0, u1}, {vBottom, vTop}}, &texture,
                 style);
        return;
    }
    // A sprite with half the default pixels per unit gives 2, so a border of 8 sprite pixels
    // covers 16 canvas pixels.
    const float canvasPerSpritePixel = Sprite::DefaultPixelsPerUnit / sprite->PixelsPerUnit();
    const auto [left, right] =
        FitBorders(sliceBorder.left * canvasPerSpritePixel, sliceBorder.right * canvasPerSpritePixel, area.width);
    const auto [bottom, top] =
        FitBorders(sliceBorder.bottom * canvasPerSpritePixel, sliceBorder.top * canvasPerSpritePixel, area.height);
    const float xMax = area.x + area.width;
    const float yMax = area.y + area.height;
    // The texture coordinates use the borders as set, not the fitted ones, so a corner that had to
    // shrink still shows its whole piece of the sprite.
    Grid grid{4,
              {area.x, area.x + left, xMax - right, xMax},
              {area.y, area.y + bottom, yMax - top, yMax},
              {u0, u0 + sliceBorder.left / textureWidth, u1 - sliceBorder.right / textureWidth, u1},
              {vBottom, vBottom - sliceBorder.bottom / textureHeight, vTop + sliceBorder.top / textureHeight, vTop}};
    DrawGrid(painter, toCanvas, grid, &texture, style);
}

}  // namespace engine
