#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Fade;

/// The title scene's start control: a press starts the fade and, 1.5 s of scaled time later,
/// loads "02.Menu". Sets the target frame rate to 60 at creation.
class Title : public engine::Component {
public:
    engine::Handle<Fade> fade;

    void OnCreate() override;
    /// Bound to the start control.
    void TitleGameStart();

private:
    engine::Routine Cor_GameStart();
};

}  // namespace game
