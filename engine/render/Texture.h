#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

/// An image in memory (8-bit RGBA), loaded from a PNG or SVG file or from SVG text. It knows no
/// renderer: each backend makes its own device copy on first use and drops it once the texture
/// is gone. Always held by shared pointer.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Loads a PNG or SVG file (an SVG at its own width and height); none, with an error logged
    /// that names the path, when the file is missing or unreadable.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// Renders SVG text; none, with an error logged, when it does not parse.
    static std::shared_ptr<Texture> FromSvgText(std::string_view svg);
    /// Takes ownership of `surface`, converting it to RGBA; none for a null surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string source);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Unique for the life of the process; device copies are keyed by it.
    std::uint64_t Id() const { return id; }
    /// The file it came from, or "<svg>" for SVG text.
    const std::string& Source() const { return source; }
    /// The RGBA pixels, for backends.
    SDL_Surface* Surface() const { return surface; }

private:
    Texture(SDL_Surface* surface, std::string source);

    SDL_Surface* surface;
    int width;
    int height;
    std::uint64_t id;
    std::string source;
};

}  // namespace engine
