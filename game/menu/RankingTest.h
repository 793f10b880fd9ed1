#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class Ranking;

/// A check of the ranking service by hand, placed in no scene the game ships: before its first
/// frame it uploads "TestUser" with 12345, logs "Test Upload Done!", waits 1 s of scaled time
/// and fetches the list into `ranking`'s rows.
class RankingTest : public engine::Component {
public:
    engine::Handle<Ranking> ranking;

    void OnFirstFrame() override;

private:
    engine::Routine Cor_Test();
};

}  // namespace game
