/*
 * Looks up a finished sprite first, then its texture, and reads the file only when both miss.
 */
#include "engine/render/SpriteCache.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

SpriteCache::SpriteCache(std::string root_) : root(std::move(root_)) {}

std::shared_ptr<const Sprite> SpriteCache::Load(const std::string& path, float pixelsPerUnit) {
    // One file asked for at two scales gives two sprites sharing one texture.
    const auto key = std::make_pair(path, pixelsPerUnit);
    const auto found = sprites.find(key);
    if (found != sprites.end()) {
        return found->second;
    }
    auto& texture = textures[path];
    if (texture == nullptr) {
        texture = Texture::Load(root.empty() || path.starts_with('/') ? path : root + "/" + path);
    }
    if (texture == nullptr) {
        // operator[] has already inserted an empty slot; erasing it leaves failures uncached, so
        // the next call tries the file again.
        textures.erase(path);
        return nullptr;
    }
    auto sprite = Sprite::FromTexture(texture, pixelsPerUnit);
    sprites.emplace(key, sprite);
    return sprite;
}

void SpriteCache::Clear() {
    sprites.clear();
    textures.clear();
}

}  // namespace engine
