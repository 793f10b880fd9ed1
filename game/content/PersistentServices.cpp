#include "game/content/PersistentServices.h"

#include "engine/audio/AudioClipCache.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "game/combat/SkillManager.h"
#include "game/content/SettingsPanel.h"
#include "game/content/SoundTable.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveManager.h"
#include "game/menu/FBInit.h"
#include "game/menu/FirebaseSDK.h"
#include "game/services/AudioManager.h"
#include "game/services/GhostSkin.h"

namespace game {
namespace {

// Landed hits the skill chosen at the start needs before it can fire.
constexpr int kStartingSkillGauge = 50;

}  // namespace

void PersistentServices::Build(engine::World& world) {
    world.CreateObject("SaveManager").AddComponent<SaveManager>();
    world.CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
    world.CreateObject("ChapterManager").AddComponent<ChapterManager>();
    engine::AudioClipCache clips(engine::FileServices::In(world).Assets().Root());
    world.CreateObject("AudioManager").AddComponent<AudioManager>()->soundDataList = SoundTable::Rows(clips);
    SettingsPanel::Build(world);
    world.CreateObject("GhostSkin").AddComponent<GhostSkin>();
    world.CreateObject("FBInit").AddComponent<FBInit>();
    world.CreateObject("FirebaseSDK").AddComponent<FirebaseSDK>();
    world.CreateObject("SkillManager").AddComponent<SkillManager>()->maxAttackGage = kStartingSkillGauge;
}

}  // namespace game
