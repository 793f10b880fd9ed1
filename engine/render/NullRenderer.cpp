/*
 * Stands in for a real renderer by turning calls into counts. Text measurement follows a fixed
 * formula instead of a font, so layouts come out the same on every run. The size given at
 * construction or by SetLogicalSize affects only the reported width and height and the size of the
 * pixels read back.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

NullRenderer::NullRenderer(int width_, int height_) : width(width_), height(height_) {}

void NullRenderer::BeginFrame(Color) { ++counts.frames; }

void NullRenderer::DrawQuad(const QuadDraw&) { ++counts.quads; }

void NullRenderer::DrawGeometry(const GeometryDraw& geometry) {
    ++counts.geometries;
    // Without indices, each three vertices make a triangle; with them, the indices decide: 4
    // vertices and 6 indices count as 2 triangles.
    const std::size_t corners = geometry.indices.empty() ? geometry.vertices.size() : geometry.indices.size();
    counts.triangles += static_cast<int>(corners / 3);
}

void NullRenderer::DrawText(const TextDraw& text) {
    if (!text.text.empty()) {
        ++counts.texts;
    }
}

// The wrap width is ignored, so only '\n' starts a line. "ab\ncde" at size 20 has 2 lines, the
// longest of 3 characters, and measures 30 by 48.
Vector2 NullRenderer::MeasureText(std::string_view text, int pixelSize, int) {
    // Empty text has no lines and measures zero both ways, while a trailing '\n' adds a line.
    int lines = text.empty() ? 0 : 1;
    int longest = 0;
    int current = 0;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // Counts code points, not bytes: continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
    return {longest * pixelSize * 0.5f, lines * pixelSize * 1.2f};
}

void NullRenderer::SetViewport(const RectInt&) {}

void NullRenderer::SetLogicalSize(int width_, int height_) {
    width = width_;
    height = height_;
}

void NullRenderer::BeginMaskLayer() { ++counts.maskLayers; }

void NullRenderer::BeginMaskedLayer() { ++counts.maskedLayers; }

void NullRenderer::ComposeMask(const RectInt&) { ++counts.maskComposes; }

void NullRenderer::EndFrame() { ++counts.presents; }

PixelBuffer NullRenderer::ReadPixels() {
    // The cast comes first so that the whole product is computed in std::size_t, not int.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
}

bool NullRenderer::SavePng(const std::string&) { return false; }

}  // namespace engine
