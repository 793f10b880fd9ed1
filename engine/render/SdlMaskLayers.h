#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RectInt.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// The two offscreen layers of a masked group for one SDL renderer, and their composition on
/// the CPU: the software renderer has no blend mode that scales a target's alpha, so both
/// layers are read back within the masked area, multiplied, and drawn as one image.
class SdlMaskLayers {
public:
    explicit SdlMaskLayers(SDL_Renderer* renderer);
    ~SdlMaskLayers();
    SdlMaskLayers(const SdlMaskLayers&) = delete;
    SdlMaskLayers& operator=(const SdlMaskLayers&) = delete;

    /// Makes the mask layer the target, cleared; the layers are `width` × `height` pixels.
    void BeginMask(int width, int height);
    /// Makes the masked layer the target, cleared.
    void BeginMasked(int width, int height);
    /// Restores the default target and draws the masked layer × the mask's alpha within `area`.
    void Compose(const RectInt& area);

private:
    SDL_Texture* Target(SDL_Texture*& layer, int access) const;
    void Resize(int width, int height);
    void Clear(SDL_Texture* layer) const;

    SDL_Renderer* renderer;
    int width = 0;
    int height = 0;
    SDL_Texture* mask = nullptr;
    SDL_Texture* masked = nullptr;
    SDL_Texture* composed = nullptr;
    bool maskDrawn = false;
    std::vector<std::uint8_t> maskPixels;
    std::vector<std::uint8_t> maskedPixels;
};

}  // namespace engine
