#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/TextDraw.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Font;

/// Rendered labels of one SDL renderer, keyed by text, size, colour (alpha aside: it is applied
/// when drawn), alignment and wrap width. A label unused for `KeepFrames` frames is freed, so
/// texts that change every frame (timers, damage numbers) do not pile up.
class LabelCache {
public:
    static constexpr std::uint64_t KeepFrames = 120;

    /// A rendered label and its size in pixels.
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    LabelCache(SDL_Renderer* renderer, Font& font);
    ~LabelCache();
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;

    /// The label for `text`, rendered on first use; null for empty text or a failed render.
    const Label* Get(const TextDraw& text);
    /// The box `Get` would give (no texture made): zero for empty text.
    Vector2 Measure(std::string_view text, int pixelSize, int wrapWidth);
    /// Counts a frame and frees what has not been used for `KeepFrames` frames.
    void EndFrame();
    std::size_t Size() const { return labels.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        std::uint32_t rgb = 0;
        int align = 0;
        int wrapWidth = 0;
        auto operator<=>(const Key&) const = default;
    };
    template <typename Value>
    struct Stamped {
        Value value;
        std::uint64_t lastUsed = 0;
    };

    SDL_Surface* Render(const Key& key);
    template <typename Value, typename Free>
    void Evict(std::map<Key, Stamped<Value>>& entries, Free free);

    SDL_Renderer* renderer;
    Font& font;
    std::uint64_t frame = 0;
    std::map<Key, Stamped<Label>> labels;
    std::map<Key, Stamped<Vector2>> measures;
};

}  // namespace engine
