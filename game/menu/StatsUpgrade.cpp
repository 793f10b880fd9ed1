#include "game/menu/StatsUpgrade.h"

namespace game {

engine::StrongHandle<StatsUpgrade> StatsUpgrade::instance;

void StatsUpgrade::OnCreate() { instance = this; }

}  // namespace game
