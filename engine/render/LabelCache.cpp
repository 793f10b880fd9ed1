/*
 * Turns text into SDL textures and keeps them between frames, with a second map for sizes that
 * were only measured. Both maps are filled through `Render` and stamped with the current frame on
 * each use. `EndFrame` advances that counter and drops stale entries, so it has to run once per
 * frame for the ages to be right.
 */
#include "engine/render/LabelCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/Font.h"

namespace engine {

LabelCache::LabelCache(SDL_Renderer* renderer_, Font& font_) : renderer(renderer_), font(font_) {}

// SDL destroys a renderer's textures along with it, so the cache must be destroyed before its
// renderer.
LabelCache::~LabelCache() {
    for (const auto& [key, entry] : labels) {
        SDL_DestroyTexture(entry.value.texture);
    }
}

const LabelCache::Label* LabelCache::Get(const TextDraw& text) {
    if (text.text.empty()) {
        return nullptr;
    }
    // Channels are packed as 0xRRGGBB: red 1, green 0.5 and blue 0 become 255, 128 and 0, or
    // 0xFF8000. Labels that differ only in alpha share one texture.
    const std::uint32_t rgb = (ChannelToByte(text.color.r) << 16) | (ChannelToByte(text.color.g) << 8) |
                              ChannelToByte(text.color.b);
    Key key{std::string(text.text), text.pixelSize, rgb, static_cast<int>(text.align), text.wrapWidth};
    const auto found = labels.find(key);
    if (found != labels.end()) {
        found->second.lastUsed = frame;
        return &found->second.value;
    }
    SDL_Surface* surface = Render(key);
    // A failed render is not stored, so the next request tries again and logs again.
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const Label label{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Log::Error(std::string("[Render] cannot upload a label: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const auto inserted = labels.emplace(std::move(key), Stamped<Label>{label, frame});
    // Map nodes do not move, so the pointer survives later insertions, but `EndFrame` may free the
    // label it points to.
    return &inserted.first->second.value;
}

Vector2 LabelCache::Measure(std::string_view text, int pixelSize, int wrapWidth) {
    if (text.empty()) {
        return {};
    }
    // Colour and alignment do not change the size of the box, so they are zeroed and all variants
    // share one measurement.
    Key key{std::string(text), pixelSize, 0, 0, wrapWidth};
    const auto found = measures.find(key);
    if (found != measures.end()) {
        found->second.lastUsed = frame;
        return found->second.value;
    }
    SDL_Surface* surface = Render(key);
    // Here a failure is kept, as a zero size, and is not retried until the entry is evicted.
    // `SDL_FreeSurface` accepts null.
    const Vector2 size = surface != nullptr ? Vector2(static_cast<float>(surface->w), static_cast<float>(surface->h))
                                            : Vector2{};
    SDL_FreeSurface(surface);
    measures.emplace(std::move(key), Stamped<Vector2>{size, frame});
    return size;
}

SDL_Surface* LabelCache::Render(const Key& key) {
    TTF_Font* sized = font.AtSize(key.pixelSize);
    const int align = key.align == static_cast<int>(TextAlign::Center)  ? TTF_WRAPPED_ALIGN_CENTER
                      : key.align == static_cast<int>(TextAlign::Right) ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_LEFT;
    // Alignment is a setting of the font handle, which labels of the same size share, so it is set
    // before every render.
    TTF_SetFontWrappedAlign(sized, align);
    const SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                          static_cast<Uint8>(key.rgb), 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(sized, key.text.c_str(), color, static_cast<Uint32>(key.wrapWidth));
    if (surface == nullptr) {
        Log::Error(std::string("[Render] cannot render a label: ") + TTF_GetError());
    }
    return surface;
}

template <typename Value, typename Free>
void LabelCache::Evict(std::map<Key, Stamped<Value>>& entries, Free free) {
    for (auto it = entries.begin(); it != entries.end();) {
        // An entry last used at frame 10 is still kept at frame 130, a gap of 120, and goes at
        // 131.
        if (frame - it->second.lastUsed > KeepFrames) {
            free(it->second.value);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void LabelCache::EndFrame() {
    ++frame;
    Evict(labels, [](const Label& label) { SDL_DestroyTexture(label.texture); });
    Evict(measures, [](const Vector2&) {});
}

}  // namespace engine
