#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/IRenderer.h"
#include "engine/render/LabelCache.h"
#include "engine/render/SdlMaskLayers.h"
#include "engine/render/SdlTextureStore.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

/// The SDL backend, in one of two modes: a resizable window with an accelerated renderer (vsync),
/// or headless, a software renderer drawing on a surface in memory. Headless needs no video
/// driver and changes nothing process-wide, so any number of them may run side by side.
class SdlRenderer : public IRenderer {
public:
    /// How a window opens.
    struct WindowSettings {
        std::string title = "slashfall";
        int logicalWidth = 540;
        int logicalHeight = 960;
        int windowWidth = 540;
        int windowHeight = 960;
        bool vsync = true;
        std::string fontPath = Font::DefaultPath();
    };

    /// Opens a window (falling back to SDL's software renderer when no accelerated one starts).
    /// Throws std::runtime_error when SDL's video, the window or the font cannot be had.
    static std::unique_ptr<SdlRenderer> CreateWindowed(const WindowSettings& settings);
    /// A headless renderer of `width` × `height` pixels. Throws std::runtime_error when the font
    /// is missing (naming its path) or SDL cannot make the surface.
    static std::unique_ptr<SdlRenderer> CreateHeadless(int width, int height,
                                                       const std::string& fontPath = Font::DefaultPath());

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame(Color clear) override;
    void DrawQuad(const QuadDraw& quad) override;
    void DrawGeometry(const GeometryDraw& geometry) override;
    void DrawText(const TextDraw& text) override;
    Vector2 MeasureText(std::string_view text, int pixelSize, int wrapWidth) override;
    void SetViewport(const RectInt& area) override;
    void SetLogicalSize(int width, int height) override;
    int Width() const override { return logicalWidth; }
    int Height() const override { return logicalHeight; }
    void BeginMaskLayer() override;
    void BeginMaskedLayer() override;
    void ComposeMask(const RectInt& area) override;
    void EndFrame() override;
    /// Headless: the surface, at field size. In a window: the whole window, bars included.
    PixelBuffer ReadPixels() override;
    bool SavePng(const std::string& path) override;

    /// True for a window, false headless.
    bool IsWindowed() const { return native.window != nullptr; }
    SDL_Window* Window() const { return native.window; }
    /// The SDL renderer itself, for code that measures SDL against this layer.
    SDL_Renderer* Native() const { return native.renderer; }
    /// Device textures, for the same purpose.
    SdlTextureStore& Textures() { return textures; }
    std::size_t CachedLabelCount() const { return labels.Size(); }

private:
    // The SDL objects, freed after every member that holds device textures of the renderer.
    struct Handles {
        SDL_Window* window = nullptr;
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
        bool video = false;
        Handles() = default;
        Handles(Handles&& other) noexcept;
        Handles& operator=(Handles&&) = delete;
        ~Handles();
    };

    SdlRenderer(Handles native, const std::string& fontPath, int logicalWidth, int logicalHeight);
    void ApplyViewport();

    Handles native;
    SDL_Renderer* renderer;
    int logicalWidth;
    int logicalHeight;
    RectInt viewport;
    Font font;
    SdlTextureStore textures;
    LabelCache labels;
    SdlMaskLayers maskLayers;
    std::vector<SDL_Vertex> vertexBuffer;
};

}  // namespace engine
