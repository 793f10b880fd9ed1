#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

/// Writes the chapter being played into a label before the first frame ("1.Ninja Forest" ...).
class ChapterName : public engine::Component {
public:
    engine::Handle<engine::Text> chapterNameText;

    void OnFirstFrame() override;
};

}  // namespace game
