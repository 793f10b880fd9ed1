/*
 * Creates the long-lived services, most of them as one object with one component, and gives
 * starting data to those that need it: the sound table, the first ghost skin and the first skill.
 * The order of the calls matters, because the objects are set up in the order they are made here.
 */
#include "game/content/PersistentServices.h"

#include "engine/audio/AudioClipCache.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/render/SpriteCache.h"
#include "game/combat/SkillManager.h"
#include "game/content/GhostSkinPage.h"
#include "game/content/SettingsPanel.h"
#include "game/content/SkillCatalogue.h"
#include "game/content/SoundTable.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveManager.h"
#include "game/menu/FBInit.h"
#include "game/menu/FirebaseSDK.h"
#include "game/services/AudioManager.h"
#include "game/services/GhostSkin.h"

namespace game {

void PersistentServices::Build(engine::World& world) {
    world.CreateObject("SaveManager").AddComponent<SaveManager>();
    world.CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
    world.CreateObject("ChapterManager").AddComponent<ChapterManager>();
    // This cache lasts only until Build returns; the sound manager keeps the rows made with it.
    engine::AudioClipCache clips(engine::FileServices::In(world).Assets().Root());
    world.CreateObject("AudioManager").AddComponent<AudioManager>()->soundDataList = SoundTable::Rows(clips);
    SettingsPanel::Build(world);
    world.CreateObject("GhostSkin").AddComponent<GhostSkin>()->currentSkinMaterial = GhostSkinPage::Skins().front();
    world.CreateObject("FBInit").AddComponent<FBInit>();
    world.CreateObject("FirebaseSDK").AddComponent<FirebaseSDK>();
    // The first skill is the one chosen until the menu chooses another.
    engine::SpriteCache sprites(engine::FileServices::In(world).Assets().SpritesFolder().string());
    auto* skills = world.CreateObject("SkillManager").AddComponent<SkillManager>();
    // front() needs a catalogue with at least one skill.
    skills->currentSkilldata = SkillCatalogue::Build(sprites).front();
    // The gauge's limit is copied from the skill, so code that changes the skill must set it
    // again.
    skills->maxAttackGage = skills->currentSkilldata->needAttackCount;
}

}  // namespace game
