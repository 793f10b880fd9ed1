#include "game/content/PersistentServices.h"

#include "engine/audio/AudioClipCache.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "game/content/SoundTable.h"
#include "game/flow/AudioManager.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GhostSkin.h"
#include "game/flow/SaveManager.h"
#include "game/flow/Setting.h"

namespace game {

void PersistentServices::Build(engine::World& world) {
    world.CreateObject("SaveManager").AddComponent<SaveManager>();
    world.CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
    world.CreateObject("ChapterManager").AddComponent<ChapterManager>();
    engine::AudioClipCache clips(engine::FileServices::In(world).Assets().Root());
    world.CreateObject("AudioManager").AddComponent<AudioManager>()->soundDataList = SoundTable::Rows(clips);
    world.CreateObject("Setting").AddComponent<Setting>();
    world.CreateObject("GhostSkin").AddComponent<GhostSkin>();
}

}  // namespace game
