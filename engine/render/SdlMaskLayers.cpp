/*
 * Clips one offscreen layer by the alpha of another and draws the result on the default target.
 * The caller begins the mask and draws it, begins the masked layer and draws that, then composes,
 * in this order. The textures are made on first use at the current size, reused by later groups
 * and dropped when the size changes.
 */
#include "engine/render/SdlMaskLayers.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlMaskLayers::SdlMaskLayers(SDL_Renderer* renderer_) : renderer(renderer_) {}

SdlMaskLayers::~SdlMaskLayers() {
    SDL_DestroyTexture(mask);
    SDL_DestroyTexture(masked);
    SDL_DestroyTexture(composed);
}

void SdlMaskLayers::Resize(int width_, int height_) {
    if (width_ == width && height_ == height) {
        return;
    }
    SDL_DestroyTexture(mask);
    SDL_DestroyTexture(masked);
    SDL_DestroyTexture(composed);
    // Null makes `Target` create each layer again, at the new size, when it is next needed.
    mask = masked = composed = nullptr;
    width = width_;
    height = height_;
}

SDL_Texture* SdlMaskLayers::Target(SDL_Texture*& layer, int access) const {
    if (layer == nullptr) {
        layer = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
    }
    return layer;
}

void SdlMaskLayers::Clear(SDL_Texture* layer) const {
    SDL_SetRenderTarget(renderer, layer);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
}

void SdlMaskLayers::BeginMask(int width_, int height_) {
    Resize(width_, height_);
    Clear(Target(mask, SDL_TEXTUREACCESS_TARGET));
    // Good for one `Compose`, which resets it; composing again without a new mask draws nothing.
    maskDrawn = true;
}

void SdlMaskLayers::BeginMasked(int width_, int height_) {
    Resize(width_, height_);
    Clear(Target(masked, SDL_TEXTUREACCESS_TARGET));
}

void SdlMaskLayers::Compose(const RectInt& area) {
    // Clips the area to the layer: x -10 with width 50 gives left 0 and right 40. An area wholly
    // outside leaves right <= left and counts as not visible.
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, width);
    const int bottom = std::min(area.y + area.height, height);
    const bool visible = maskDrawn && masked != nullptr && right > left && bottom > top;
    maskDrawn = false;
    // Reads and the final copy use whole-layer coordinates, whatever viewport the caller set.
    SDL_RenderSetViewport(renderer, nullptr);
    if (!visible) {
        SDL_SetRenderTarget(renderer, nullptr);
        return;
    }
    const SDL_Rect rect{left, top, right - left, bottom - top};
    const int pitch = rect.w * 4;
    maskPixels.resize(static_cast<std::size_t>(pitch) * rect.h);
    maskedPixels.resize(maskPixels.size());
    // Reads whatever target is current, so the masked layer must still be the one `BeginMasked`
    // set; the mask is read only after switching to it.
    SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, maskedPixels.data(), pitch);
    SDL_SetRenderTarget(renderer, mask);
    SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, maskPixels.data(), pitch);
    SDL_SetRenderTarget(renderer, nullptr);
    // The layers are field-sized: the logical size maps them onto the (letterboxed) field.
    SDL_RenderSetLogicalSize(renderer, width, height);

    // The masked layer was blended onto transparent black, so its colours are premultiplied.
    for (std::size_t i = 0; i < maskedPixels.size(); i += 4) {
        const unsigned alpha = maskedPixels[i + 3];
        const unsigned coverage = maskPixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Divides the alpha back out, since the final copy blends with straight alpha and
            // would otherwise darken soft edges. A stored 100 at alpha 128 becomes (25500 + 64) /
            // 128 = 199. Alpha 0 is kept from dividing, and the cap holds rounding within a byte.
            maskedPixels[i + c] =
                alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (maskedPixels[i + c] * 255u + alpha / 2) / alpha));
        }
        // Rounded product of the two alphas: 200 under coverage 128 gives (25600 + 127) / 255 =
        // 100.
        maskedPixels[i + 3] = static_cast<std::uint8_t>((alpha * coverage + 127) / 255);
    }
    SDL_Texture* image = Target(composed, SDL_TEXTUREACCESS_STREAMING);
    SDL_UpdateTexture(image, &rect, maskedPixels.data(), pitch);
    SDL_RenderCopy(renderer, image, &rect, &rect);
}

}  // namespace engine
