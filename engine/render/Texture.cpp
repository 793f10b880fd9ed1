#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <malloc.h>

#include <atomic>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};

// SDL_image's SVG rasteriser reads memory it never wrote, so the same file could come out with
// different edge pixels depending on what the heap held before. While an image is decoded, fresh
// allocations are filled with one byte, so an image always decodes to the same pixels.
class FilledAllocations {
public:
    FilledAllocations() { mallopt(M_PERTURB, 0x55); }
    ~FilledAllocations() { mallopt(M_PERTURB, 0); }
    FilledAllocations(const FilledAllocations&) = delete;
    FilledAllocations& operator=(const FilledAllocations&) = delete;
};
}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* loaded = nullptr;
    {
        const FilledAllocations filled;
        loaded = IMG_Load(path.c_str());
    }
    if (loaded == nullptr) {
        Log::Error("[Texture] cannot load \"" + path + "\": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(loaded, path);
}

std::shared_ptr<Texture> Texture::FromSvgText(std::string_view svg) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = nullptr;
    if (stream != nullptr) {
        const FilledAllocations filled;
        loaded = IMG_LoadSVG_RW(stream);
    }
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    if (loaded == nullptr) {
        Log::Error(std::string("[Texture] cannot render SVG text: ") + IMG_GetError());
        return nullptr;
    }
    return FromSurface(loaded, "<svg>");
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string source) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        Log::Error("[Texture] cannot convert \"" + source + "\": " + SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(rgba, std::move(source)));
}

Texture::Texture(SDL_Surface* surface_, std::string source_)
    : surface(surface_), width(surface_->w), height(surface_->h), id(nextTextureId++), source(std::move(source_)) {}

Texture::~Texture() { SDL_FreeSurface(surface); }

}  // namespace engine
