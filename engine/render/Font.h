#pragma once

#include <map>
#include <string>

struct _TTF_Font;

namespace engine {

/// A TrueType font file opened at the pixel sizes asked for. The game's font is NanumGothic
/// (Hangul and Latin).
class Font {
public:
    /// The Debian path of NanumGothic.
    static constexpr const char* DebianPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
    /// The SLASHFALL_FONT environment variable when set and not empty, else `DebianPath`.
    static std::string DefaultPath();

    /// Throws std::runtime_error naming the path when the file is missing or not a font.
    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The font at `pixelSize` (at least 1), opened on first use.
    _TTF_Font* AtSize(int pixelSize);
    const std::string& Path() const { return path; }

private:
    std::string path;
    std::map<int, _TTF_Font*> sizes;
};

}  // namespace engine
