#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class ChapterPanel;
class Fade;

/// The menu's start button. A chapter whose unlock flag is missing is refused with its message
/// (chapter 2 needs chapter 1 cleared, chapter 3 chapter 2, the two modes chapter 3; a refused
/// mode also puts the selection back on the furthest story chapter); otherwise it fades and,
/// 1.5 s of scaled time later, loads "03.Ingame". Sets the target frame rate to 60 at creation.
class GameStart : public engine::Component {
public:
    engine::Handle<Fade> fade;
    engine::Handle<ChapterPanel> chapterPanel;

    void OnCreate() override;
    /// Bound to the start button.
    void StartGame();

private:
    engine::Routine Cor_GameStart();
};

}  // namespace game
