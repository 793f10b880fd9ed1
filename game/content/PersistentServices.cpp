#include "game/content/PersistentServices.h"

#include "engine/audio/AudioClipCache.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Toggle.h"
#include "game/combat/SkillManager.h"
#include "game/content/SkillCatalogue.h"
#include "game/content/SoundTable.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveManager.h"
#include "game/services/AudioManager.h"
#include "game/services/GhostSkin.h"
#include "game/services/Setting.h"

namespace game {

void PersistentServices::Build(engine::World& world) {
    world.CreateObject("SaveManager").AddComponent<SaveManager>();
    world.CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
    world.CreateObject("ChapterManager").AddComponent<ChapterManager>();
    engine::AudioClipCache clips(engine::FileServices::In(world).Assets().Root());
    world.CreateObject("AudioManager").AddComponent<AudioManager>()->soundDataList = SoundTable::Rows(clips);
    // The panel is the settings object's child, so it is kept across scene loads with it.
    engine::SceneObject& holder = world.CreateObject("Setting");
    engine::SceneObject& panel = holder.CreateChild("SettingPanel");
    panel.SetActive(false);
    auto* settings = holder.AddComponent<Setting>();
    settings->settigPanel = &panel;
    settings->shakeToggle = panel.CreateChild("ShakeToggle").AddComponent<engine::Toggle>();
    settings->hapticToggle = panel.CreateChild("HapticToggle").AddComponent<engine::Toggle>();
    world.CreateObject("GhostSkin").AddComponent<GhostSkin>();
    // The first skill is the one chosen until the menu chooses another.
    engine::SpriteCache sprites(engine::FileServices::In(world).Assets().SpritesFolder().string());
    auto* skills = world.CreateObject("SkillManager").AddComponent<SkillManager>();
    skills->currentSkilldata = SkillCatalogue::Build(sprites).front();
    skills->maxAttackGage = skills->currentSkilldata->needAttackCount;
}

}  // namespace game
