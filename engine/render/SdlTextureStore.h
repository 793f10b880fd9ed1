#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

/// One SDL renderer's device copies of textures (and of their silhouettes: white with the
/// texture's alpha), made on first use and freed once their texture is gone.
class SdlTextureStore {
public:
    explicit SdlTextureStore(SDL_Renderer* renderer);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    /// The device copy; null, with an error logged, when it cannot be made.
    SDL_Texture* Get(const Texture& texture, bool silhouette);
    /// Frees the copies of textures that no longer exist.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* device = nullptr;
    };

    SDL_Texture* Upload(const Texture& texture, bool silhouette) const;

    SDL_Renderer* renderer;
    std::unordered_map<std::uint64_t, Entry> entries;
};

}  // namespace engine
