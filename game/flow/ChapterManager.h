#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/flow/Chapter.h"

namespace game {

/// Carries the chapter chosen in the menu into the run; not saved, so every launch starts at
/// Chapter1. Kept across scene loads; the first one created wins.
class ChapterManager : public engine::Component {
public:
    static engine::StrongHandle<ChapterManager> instance;

    Chapter currentChapter = Chapter::Chapter1;

    void OnCreate() override;
};

}  // namespace game
