#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Sprite;
class Texture;

/// Sprites of whole image files (PNG or SVG) under a folder, each file loaded once.
class SpriteCache {
public:
    /// `root` is the folder that relative paths start from ("" for the working folder).
    explicit SpriteCache(std::string root);

    /// The sprite of the file at `path` (relative to the root, extension included), pivot in
    /// the centre; none, with an error logged once per load attempt, when it cannot be loaded.
    std::shared_ptr<const Sprite> Load(const std::string& path, float pixelsPerUnit = 100.0f);
    /// Drops every cached sprite and texture; renderers keep their device copies only while sprites live.
    void Clear();

private:
    std::string root;
    std::map<std::string, std::shared_ptr<const Texture>> textures;
    std::map<std::pair<std::string, float>, std::shared_ptr<const Sprite>> sprites;
};

}  // namespace engine
