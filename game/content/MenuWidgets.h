#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {
class SceneObject;
class SpriteCache;
class Text;
class World;
}  // namespace engine

namespace game {

class Fade;

/// Building blocks of the title and menu scenes' UI, in canvas pixels of the 1080 × 1920
/// reference. Each returns the object it made, owned by its parent.
class MenuWidgets {
public:
    static constexpr engine::Vector2 Middle{0.5f, 0.5f};
    static constexpr engine::Vector2 Top{0.5f, 1.0f};
    static constexpr engine::Vector2 Bottom{0.5f, 0.0f};

    /// A rectangle anchored and pivoted at `anchor`, `position` from there.
    static engine::SceneObject& Rect(engine::SceneObject& parent, const char* name, engine::Vector2 anchor,
                                     engine::Vector2 position, engine::Vector2 size);
    /// A rectangle over the whole parent.
    static engine::SceneObject& Stretched(engine::SceneObject& parent, const char* name);
    /// A plain coloured rectangle.
    static engine::SceneObject& Box(engine::SceneObject& parent, const char* name, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size, engine::Color color);
    /// A sprite fitted into a centred rectangle, letting the pointer through.
    static engine::SceneObject& Picture(engine::SceneObject& parent, const char* name, engine::SpriteCache& sprites,
                                        const char* file, engine::Vector2 position, engine::Vector2 size);
    /// A centred white label that lets the pointer through.
    static engine::Text& Label(engine::SceneObject& parent, const char* name, std::string text, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, int fontSize);
    /// A coloured button with a caption, calling `onClick`.
    static engine::SceneObject& Button(engine::SceneObject& parent, const char* name, const char* caption,
                                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                       engine::Color color, std::function<void()> onClick);
    /// A fade overlay over the whole canvas, hidden: black, from `fromAlpha` to `toAlpha` over
    /// `seconds` each time it is shown; it blocks the pointer only when it is fading in.
    static engine::SceneObject& Curtain(engine::SceneObject& canvas, const char* name, float fromAlpha, float toAlpha,
                                        float seconds);
    /// A scene's fade: "FadeOut" lifts from black as the scene opens, "FadeIn" darkens it
    /// before the next scene loads. Both lie over everything made on `canvas` so far.
    static Fade& SceneFade(engine::World& world, engine::SceneObject& canvas);
};

}  // namespace game
