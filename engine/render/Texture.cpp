#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Error("[Texture] cannot load \"" + path + "\": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(loaded, path);
}

std::shared_ptr<Texture> Texture::FromSvgText(std::string_view svg) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = stream != nullptr ? IMG_LoadSVG_RW(stream) : nullptr;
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
