#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/SdlRenderer.h"

namespace engine::test {

/// A solid rectangle of the given size and fill, as SVG text.
inline std::string RectSvg(int width, int height, const std::string& fill = "#ffffff") {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
           std::to_string(height) + "'><rect width='" + std::to_string(width) + "' height='" +
           std::to_string(height) + "' fill='" + fill + "'/></svg>";
}

/// A disc filling a square of `size` pixels, as SVG text.
inline std::string DiscSvg(int size, const std::string& fill = "#ffffff") {
    const std::string half = std::to_string(size / 2.0);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(size) + "' height='" +
           std::to_string(size) + "'><circle cx='" + half + "' cy='" + half + "' r='" + half + "' fill='" + fill +
           "'/></svg>";
}

/// A window of `windowWidth` × `windowHeight` showing a `fieldWidth` × `fieldHeight` field, on
/// SDL's dummy video driver, which needs no display. The driver is chosen for the whole process:
/// fine where every test runs in a process of its own, as under ctest.
inline std::unique_ptr<SdlRenderer> DummyWindow(int windowWidth, int windowHeight, int fieldWidth, int fieldHeight) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlRenderer::WindowSettings settings;
    settings.windowWidth = windowWidth;
    settings.windowHeight = windowHeight;
    settings.logicalWidth = fieldWidth;
    settings.logicalHeight = fieldHeight;
    settings.vsync = false;
    return SdlRenderer::CreateWindowed(settings);
}

inline ::testing::AssertionResult ColorNear(const Color& actual, const Color& expected, float tolerance = 2.5f / 255) {
    const bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                      std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
    if (near) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ") is not near (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

}  // namespace engine::test
