#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

/// The best stage of the selected story chapter, every frame: a yellow "CLEAR!" once the
/// chapter is cleared, else "Top Stage " and its best stage; "Top Stage 0" for the other modes.
class TopStage : public engine::Component {
public:
    engine::Handle<engine::Text> topStage;

    void OnFrame() override;
};

}  // namespace game
