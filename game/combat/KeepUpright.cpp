/*
 * Sets the world rotation late in the frame, after the parents have turned.
 */
#include "game/combat/KeepUpright.h"

#include "engine/core/Transform.h"

namespace game {

void KeepUpright::OnFirstFrame() { startRot = 0.0f; }

void KeepUpright::OnLateFrame() { GetTransform().SetRotation(startRot); }

}  // namespace game
