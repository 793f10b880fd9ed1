/*
 * Uploads CPU-side surfaces to device textures and caches them by texture id and variant. Entries
 * refer to their texture weakly, so the cache keeps no image alive; `Sweep` has to be called now
 * and then to free copies whose texture is gone. The store must be destroyed before its SDL
 * renderer.
 */
#include "engine/render/SdlTextureStore.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer_) : renderer(renderer_) {}

SdlTextureStore::~SdlTextureStore() {
    for (const auto& [key, entry] : entries) {
        SDL_DestroyTexture(entry.device);
    }
}

SDL_Texture* SdlTextureStore::Get(const Texture& texture, bool silhouette) {
    // Gives the two variants neighbouring keys: id 7 maps to 14 plain and 15 as a silhouette.
    const std::uint64_t key = texture.Id() * 2 + (silhouette ? 1 : 0);
    const auto found = entries.find(key);
    if (found != entries.end()) {
        return found->second.device;
    }
    SDL_Texture* device = Upload(texture, silhouette);
    // A failure is not cached, so the next call tries the upload, and logs, again.
    if (device == nullptr) {
        Log::Error("[Render] cannot upload \"" + texture.Source() + "\": " + SDL_GetError());
        return nullptr;
    }
    entries.emplace(key, Entry{texture.weak_from_this(), device});
    return device;
}

SDL_Texture* SdlTextureStore::Upload(const Texture& texture, bool silhouette) const {
    SDL_Surface* source = texture.Surface();
    SDL_Surface* silhouetteCopy = nullptr;
    if (silhouette) {
        // Whitening works on a duplicate, since the texture's own surface also serves the plain
        // copy.
        silhouetteCopy = SDL_DuplicateSurface(source);
        if (silhouetteCopy == nullptr) {
            return nullptr;
        }
        auto* pixels = static_cast<Uint8*>(silhouetteCopy->pixels);
        for (int y = 0; y < silhouetteCopy->h; ++y) {
            // Rows are stepped by pitch, as a surface may pad them beyond `w * 4` bytes. The
            // fourth byte of each pixel, the alpha, is left untouched.
            Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * silhouetteCopy->pitch;
            for (int x = 0; x < silhouetteCopy->w; ++x) {
                row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            }
        }
        source = silhouetteCopy;
    }
    SDL_Texture* device = SDL_CreateTextureFromSurface(renderer, source);
    SDL_FreeSurface(silhouetteCopy);
    if (device != nullptr) {
        SDL_SetTextureScaleMode(device, SDL_ScaleModeLinear);
    }
    return device;
}

void SdlTextureStore::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.device);
            // Erasing returns the next entry, so the loop advances by itself only when it keeps
            // one.
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
