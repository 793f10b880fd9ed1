/*
 * Opens one font file at several pixel sizes and keeps each handle until the font is destroyed.
 * The constructor checks the path, starts SDL_ttf and opens a first size, so a bad file fails
 * there and not at the first label.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace engine {

std::string Font::DefaultPath() {
    const char* setting = std::getenv("SLASHFALL_FONT");
    return setting != nullptr && *setting != '\0' ? std::string(setting) : std::string(DebianPath);
}

Font::Font(std::string path_) : path(std::move(path_)) {
    // With an error code the check does not throw: an unreadable path counts as missing and gets
    // the message below.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw std::runtime_error("font file not found: " + path +
                                 " (install fonts-nanum or set SLASHFALL_FONT to a .ttf file)");
    }
    // TTF_Init counts its calls, so every font pairs it with one TTF_Quit.
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    try {
        AtSize(24);
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the library count is given
        // back here.
        TTF_Quit();
        throw;
    }
}

Font::~Font() {
    // Handles must be closed before `TTF_Quit` may shut the library down.
    for (const auto& [size, font] : sizes) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

_TTF_Font* Font::AtSize(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    const auto found = sizes.find(pixelSize);
    if (found != sizes.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
    }
    sizes.emplace(pixelSize, font);
    return font;
}

}  // namespace engine
