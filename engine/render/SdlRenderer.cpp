/*
 * Implements the drawing interface on SDL's 2D renderer, either in a window or on a memory
 * surface. Both factories gather the SDL objects in an owning bundle and hand it to one
 * constructor, so drawing is the same code for both. A frame runs from `BeginFrame` through the
 * draws to `EndFrame`, with textures and labels coming from caches that are tidied after
 * presenting. The viewport is stored here and applied again after each step that changes SDL's
 * target or logical size.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Color ToSdl(const Color& color) {
    return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)};
}

// Tint and blend mode are state of the SDL texture, and draws of the same image share one device
// texture. They are therefore set again for each draw, or the last user's values would show.
void Modulate(SDL_Texture* texture, const Color& color, BlendMode blend) {
    const SDL_Color bytes = ToSdl(color);
    SDL_SetTextureColorMod(texture, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(texture, bytes.a);
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
}

}  // namespace

// The source is emptied so that its destructor frees nothing; otherwise the window and renderer
// would be destroyed twice.
SdlRenderer::Handles::Handles(Handles&& other) noexcept
    : window(other.window), surface(other.surface), renderer(other.renderer), video(other.video) {
    other.window = nullptr;
    other.surface = nullptr;
    other.renderer = nullptr;
    other.video = false;
}

// The renderer goes before the window or surface it draws on, and the video subsystem last. A
// bundle filled only in part is fine: null handles are skipped, and SDL_FreeSurface accepts null.
SdlRenderer::Handles::~Handles() {
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_FreeSurface(surface);
    if (video) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const WindowSettings& settings) {
    // Owns each object as soon as it is made, so a throw at a later step frees the earlier ones.
    Handles parts;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    // Set only once the start succeeded, so that each quit of the subsystem matches one init.
    parts.video = true;
    parts.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.windowWidth, settings.windowHeight, SDL_WINDOW_RESIZABLE);
    if (parts.window == nullptr) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (settings.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    // Index -1 lets SDL pick the first driver that supports the flags.
    parts.renderer = SDL_CreateRenderer(parts.window, -1, flags);
    if (parts.renderer == nullptr) {
        Log::Warning(std::string("[Render] no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        // The fallback does not ask for vsync, whatever the settings say.
        parts.renderer = SDL_CreateRenderer(parts.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (parts.renderer == nullptr) {
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    }
    // `std::make_unique` cannot reach the private constructor, hence the plain `new`.
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(std::move(parts), settings.fontPath, settings.logicalWidth, settings.logicalHeight));
}

// No window is made and `video` stays false, so destroying a headless renderer leaves SDL's video
// subsystem alone.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(int width, int height, const std::string& fontPath) {
    Handles parts;
    parts.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (parts.surface == nullptr) {
        throw std::runtime_error(std::string("cannot create a surface: ") + SDL_GetError());
    }
    parts.renderer = SDL_CreateSoftwareRenderer(parts.surface);
    if (parts.renderer == nullptr) {
        throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(parts), fontPath, width, height));
}

// Members are initialised in the order they are declared, which matters here: `renderer` is read
// from the moved-in `native`, and `labels` needs `font`. Destruction runs backwards, so the caches
// and mask layers release their textures while the SDL renderer still exists. Keep `native`
// declared first.
SdlRenderer::SdlRenderer(Handles native_, const std::string& fontPath, int logicalWidth_, int logicalHeight_)
    : native(std::move(native_)),
      renderer(native.renderer),
      logicalWidth(logicalWidth_),
      logicalHeight(logicalHeight_),
      font(fontPath),
      textures(renderer),
      labels(renderer, font),
      maskLayers(renderer) {
    ApplyViewport();
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::BeginFrame(Color clear) {
    // A viewport left from the last frame would confine the field's fill below to a part of it.
    viewport = {};
    SDL_SetRenderTarget(renderer, nullptr);
    ApplyViewport();
    const SDL_Color bytes = ToSdl(clear);
    if (IsWindowed()) {
        // The letterbox bars stay black; only the field takes the clear colour.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // SDL_RenderClear ignores the viewport and so paints the bars too, while the fill below
        // stays within it. Blending is off for the fill so that a translucent clear colour
        // replaces the black instead of mixing with it.
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
        SDL_RenderFillRect(renderer, nullptr);
        return;
    }
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderClear(renderer);
}

void SdlRenderer::DrawQuad(const QuadDraw& quad) {
    if (quad.texture == nullptr) {
        return;
    }
    SDL_Texture* device = textures.Get(*quad.texture, quad.silhouette);
    if (device == nullptr) {
        return;
    }
    Modulate(device, quad.color, quad.blend);
    const SDL_Rect source{quad.source.x, quad.source.y, quad.source.width, quad.source.height};
    // The position is where the pivot lands, and SDL wants the top left corner. At x 100 with
    // pivot 0.5 and width 40, the left edge is 80 and the centre of rotation 20 from it, so the
    // quad turns about 100.
    const SDL_FRect target{quad.position.x - quad.pivot.x * quad.size.x, quad.position.y - quad.pivot.y * quad.size.y,
                           quad.size.x, quad.size.y};
    const SDL_FPoint center{quad.pivot.x * quad.size.x, quad.pivot.y * quad.size.y};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, device, &source, &target, quad.rotation, &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawGeometry(const GeometryDraw& geometry) {
    if (geometry.vertices.empty()) {
        return;
    }
    SDL_Texture* device = nullptr;
    if (geometry.texture != nullptr) {
        device = textures.Get(*geometry.texture, geometry.silhouette);
        if (device == nullptr) {
            return;
        }
        // White leaves the vertex colours as they are; a tint from an earlier quad with this
        // texture would multiply them.
        Modulate(device, Color::White(), geometry.blend);
    } else {
        // Without a texture SDL takes the blend mode from the renderer's draw state.
        SDL_SetRenderDrawBlendMode(renderer, ToSdl(geometry.blend));
    }
    // Kept as a member so that its capacity is reused from draw to draw.
    vertexBuffer.resize(geometry.vertices.size());
    for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
        const Vertex& vertex = geometry.vertices[i];
        vertexBuffer[i] = SDL_Vertex{{vertex.position.x, vertex.position.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}};
    }
    // With no indices SDL is given null and takes the vertices three by three, in order.
    SDL_RenderGeometry(renderer, device, vertexBuffer.data(), static_cast<int>(vertexBuffer.size()),
                       geometry.indices.empty() ? nullptr : geometry.indices.data(),
                       static_cast<int>(geometry.indices.size()));
}

void SdlRenderer::DrawText(const TextDraw& text) {
    const LabelCache::Label* label = labels.Get(text);
    if (label == nullptr) {
        return;
    }
    // The label's texture is cached, so its alpha is set for each draw, as with quads.
    SDL_SetTextureAlphaMod(label->texture, ChannelToByte(text.color.a));
    const auto width = static_cast<float>(label->width);
    const auto height = static_cast<float>(label->height);
    const SDL_FRect target{text.position.x - text.pivot.x * width, text.position.y - text.pivot.y * height, width, height};
    SDL_RenderCopyF(renderer, label->texture, nullptr, &target);
}

Vector2 SdlRenderer::MeasureText(std::string_view text, int pixelSize, int wrapWidth) {
    return labels.Measure(text, pixelSize, wrapWidth);
}

void SdlRenderer::SetViewport(const RectInt& area) {
    viewport = area;
    ApplyViewport();
}

// An empty viewport means the whole field. Otherwise ours is offset by the field's corner: a field
// starting at x 30 and a viewport at x 10 give 40.
void SdlRenderer::ApplyViewport() {
    // Setting the logical size again restores SDL's letterboxed viewport; ours lies within it.
    SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
    if (viewport.IsEmpty()) {
        return;
    }
    SDL_Rect field;
    SDL_RenderGetViewport(renderer, &field);
    const SDL_Rect rect{field.x + viewport.x, field.y + viewport.y, viewport.width, viewport.height};
    SDL_RenderSetViewport(renderer, &rect);
}

// The mask layers follow at the next begin call, which passes them the size.
void SdlRenderer::SetLogicalSize(int width, int height) {
    logicalWidth = width;
    logicalHeight = height;
    ApplyViewport();
}

void SdlRenderer::BeginMaskLayer() {
    maskLayers.BeginMask(logicalWidth, logicalHeight);
    // A texture target starts with a viewport of its own, so the current one has to be set on it
    // again.
    ApplyViewport();
}

void SdlRenderer::BeginMaskedLayer() {
    maskLayers.BeginMasked(logicalWidth, logicalHeight);
    ApplyViewport();
}

void SdlRenderer::ComposeMask(const RectInt& area) {
    maskLayers.Compose(area);
    // Composing leaves SDL with the full field as its viewport; this brings back the caller's.
    ApplyViewport();
}

// The caches are tidied after presenting, when the frame's draws no longer need their textures.
// Pixels have to be read before this call, as the back buffer's content is undefined once
// presented.
void SdlRenderer::EndFrame() {
    SDL_RenderPresent(renderer);
    labels.EndFrame();
    textures.Sweep();
}

// Switches to the default target and does not return to a mask layer, so it must not be called
// between beginning a layer and composing it.
PixelBuffer SdlRenderer::ReadPixels() {
    SDL_SetRenderTarget(renderer, nullptr);
    // A logical size of 0 by 0 turns scaling off, so the read covers the real output pixels, not
    // the field's units.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetViewport(renderer, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(), width * 4) != 0) {
        // A failed read is only logged; the caller still gets a buffer of the full size.
        Log::Error(std::string("[Render] cannot read pixels: ") + SDL_GetError());
    }
    ApplyViewport();
    return {width, height, std::move(bytes)};
}

bool SdlRenderer::SavePng(const std::string& path) {
    PixelBuffer pixels = ReadPixels();
    // The surface borrows the buffer's memory without copying it, so `pixels` has to outlive
    // `image`; freeing the surface leaves that memory alone.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.Bytes().data()),
                                                            pixels.Width(), pixels.Height(), 32, pixels.Width() * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
    // A surface that could not be made counts as a failed save and is logged the same way.
    const bool saved = image != nullptr && IMG_SavePNG(image, path.c_str()) == 0;
    SDL_FreeSurface(image);
    if (!saved) {
        Log::Error("[Render] cannot write \"" + path + "\": " + IMG_GetError());
    }
    return saved;
}

}  // namespace engine
