/*
 * Sets up what a slash needs, in two parts. RegisterTemplates stores the recipes for sheath marks,
 * waves and ghosts under fixed names; Build creates the scene's own objects: the player, the swipe
 * with its trail, two dimming layers, the skill gauge and the flash. They meet in the Swipe
 * component, which receives the player, the trail and the interface pieces and is itself stored in
 * the perk manager. The order of the canvas's children decides what covers what, so the order of
 * the steps in Build matters.
 */
#include "game/content/SwipeRig.h"

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/combat/Animator.h"
#include "game/combat/Ghost.h"
#include "game/combat/GhostPrefab.h"
#include "game/combat/IngameSKillButton.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Player.h"
#include "game/combat/Swipe.h"
#include "game/content/PerkEffectTemplates.h"
#include "game/content/TemplateParts.h"
#include "game/flow/FadeCurtain.h"
#include "game/flow/GameManager.h"
#include "game/services/Returntopool.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The sprites stack from sheath marks (12) through ghosts (18), player (20) and waves (25) to the
// trail (30), whatever order they are created in.
constexpr int kSheathOrder = 12;
constexpr int kWaveOrder = 25;
constexpr int kGhostOrder = 18;
constexpr int kPlayerOrder = 20;
constexpr int kTrailOrder = 30;

constexpr Vector3 kPlayerStart{0.0f, -3.2f, 0.0f};
// Launch points of the daggers, around the avatar.
constexpr Vector3 kDaggerPositions[] = {{-0.6f, 0.2f, 0.0f}, {0.6f, 0.2f, 0.0f}, {-0.4f, 0.6f, 0.0f},
                                        {0.4f, 0.6f, 0.0f},  {0.0f, 0.8f, 0.0f}, {0.0f, -0.4f, 0.0f}};

struct WaveLook {
    const char* tag;
    const char* sprite;
    float seconds;
};

// The slashes' waves and how long each stays on screen before it goes back to its pool.
constexpr WaveLook kWaves[] = {
    {"SwordWave", "SwordWave.svg", 0.6f},
    {"CriticalSwordWave", "CriticalSwordWave.svg", 0.6f},
    {"GhostSwordWave", "GhostSwordWave.svg", 0.6f},
};

constexpr float kAfterimageSeconds = 0.3f;

using Parts = TemplateParts;

// The same anchor is passed for all three layout points, so a position counts from that point of
// the parent to the same point of the object.
SceneObject& UiObject(SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    SceneObject& object = parent.CreateChild(name);
    object.AddComponent<engine::RectTransform>()->SetLayout(anchor, anchor, anchor, position, size);
    return object;
}

Player& BuildPlayer(engine::World& world, engine::SpriteCache& sprites) {
    SceneObject& avatar = world.CreateObject("Player");
    avatar.GetTransform().SetPosition(kPlayerStart);
    Parts::Look(avatar, sprites, "Ninja.svg", kPlayerOrder);
    auto* anim = avatar.AddComponent<Animator>();
    anim->poses = {{Player::HashAttack, sprites.Load("NinjaAttack.svg"), 0.25f},
                   {Player::HashWall, sprites.Load("NinjaWall.svg"), 0.4f}};
    auto* ghost = avatar.AddComponent<Ghost>();
    // Must match the name under which RegisterTemplates stores the afterimage template.
    ghost->gostName = "Ghost";
    auto* player = avatar.AddComponent<Player>();
    player->wallLayer = Parts::Mask(world, "Wall");
    player->groundLayer = Parts::Mask(world, "Ground");
    player->topLayer = Parts::Mask(world, "Top");
    player->ghost = ghost;
    for (const Vector3& offset : kDaggerPositions) {
        SceneObject& position = avatar.CreateChild("DaggerPos");
        // Local offsets, so the points move with the avatar: at the start the first one lies at x
        // = -0.6, y = -3.2 + 0.2 = -3.0. The player's list keeps the table's order.
        position.GetTransform().SetLocalPosition(offset);
        player->daggerPos.push_back(&position);
    }
    return *player;
}

// Makes the fill bar and the skill icon, then hands Swipe the slider, the icon's image and the
// glow, so that Swipe can change them during play.
void BuildGauge(SceneObject& canvas, engine::SpriteCache& sprites, Swipe& swipe) {
    // Bottom left, clear of the monkey on the right.
    const Vector2 bottomLeft{0.0f, 0.0f};
    SceneObject& bar = UiObject(canvas, "SkillSlider", bottomLeft, {60.0f, 160.0f}, {320.0f, 36.0f});
    // The gauge only shows: a press on it goes on to the field.
    auto* back = bar.AddComponent<engine::Image>();
    back->color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    back->raycastTarget = false;
    SceneObject& fill = bar.CreateChild("Fill");
    auto* fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect->StretchToParent();
    auto* filled = fill.AddComponent<engine::Image>();
    filled->color = Color::FromBytes(255, 193, 7);
    filled->raycastTarget = false;
    auto* slider = bar.AddComponent<engine::Slider>();
    // The slider works on the fill's rectangle, so the fill is made first.
    slider->fillRect = fillRect;
    slider->interactable = false;
    swipe.skillSlider = slider;

    SceneObject& icon = UiObject(canvas, "SkillImage", bottomLeft, {60.0f, 220.0f}, {160.0f, 160.0f});
    SceneObject& glow = UiObject(icon, "SkillGageMaxEffect", {0.5f, 0.5f}, {}, {220.0f, 220.0f});
    glow.AddComponent<engine::Image>()->sprite = sprites.Load("SkillGaugeGlow.svg");
    glow.SetActive(false);
    auto* image = icon.AddComponent<engine::Image>();
    image->sprite = sprites.Load("SkillIcon.svg");
    // A dark grey tint at full opacity, so the icon starts out dimmed.
    image->color = Color(0.294f, 0.294f, 0.294f, 1.0f);
    auto* skillButton = icon.AddComponent<IngameSKillButton>();
    // The click reaches the component on the same icon through this handle, which the callback
    // captures by value.
    engine::Handle<IngameSKillButton> fire = skillButton;
    icon.AddComponent<engine::Button>()->onClick.AddListener([fire] { fire->SkillOn(); });
    swipe.skillGageMaxEffect = &glow;
    swipe.skillImage = image;
}

}  // namespace

// Creates no objects itself: each callback dresses the root it is given. `sprites` is a reference
// to the caller's pointer, so the callbacks that load sprites copy it, and that copy keeps the
// cache alive for as long as the template is registered.
void SwipeRig::RegisterTemplates(engine::World& world, const std::shared_ptr<engine::SpriteCache>& sprites) {
    world.RegisterTemplate("Sheath", [sprites](SceneObject& root) {
        Parts::Look(root, *sprites, "Sheath.svg", kSheathOrder);
        // The death routine finds the marks stuck in a fruit by this tag.
        root.SetTag("Sheath");
    });
    for (const WaveLook& wave : kWaves) {
        world.RegisterTemplate(wave.tag, [sprites, wave](SceneObject& root) {
            Parts::Look(root, *sprites, wave.sprite, kWaveOrder);
            // The tag names both the template and the pool, so a wave goes back where it came from
            // once its 0.6 seconds are over.
            root.AddComponent<Returntopool>(wave.tag)->time = wave.seconds;
        });
    }
    // Multislash: the wave on a marked fruit and the ninja's ghost beside it, both sent back at
    // the fruit's impact.
    world.RegisterTemplate("SkillWave", [sprites](SceneObject& root) {
        Parts::Look(root, *sprites, "CriticalSwordWave.svg", kWaveOrder);
        root.GetTransform().SetLocalScale({1.6f, 1.6f, 1.0f});
    });
    // Has no Returntopool, unlike the plain ghost below, so no timer in the template sends it
    // back. Neither ghost template sets a sprite; that is left to whoever spawns one.
    world.RegisterTemplate("SkillGhost", [](SceneObject& root) {
        auto* look = root.AddComponent<engine::SpriteRenderer>();
        look->sortingOrder = kGhostOrder;
        look->color = Color(0.55f, 0.75f, 1.0f, 0.7f);
        root.AddComponent<GhostPrefab>();
    });
    world.RegisterTemplate("Ghost", [](SceneObject& root) {
        root.AddComponent<engine::SpriteRenderer>()->sortingOrder = kGhostOrder;
        root.GetComponent<engine::SpriteRenderer>()->color = Color(1.0f, 1.0f, 1.0f, 0.5f);
        root.AddComponent<GhostPrefab>();
        root.AddComponent<Returntopool>("Ghost")->time = kAfterimageSeconds;
    });
}

void SwipeRig::Build(engine::World& world, engine::SpriteCache& sprites, PerkManager& perks, GameManager& run) {
    Player& player = BuildPlayer(world, sprites);

    PerkEffectTemplates::BuildElectricChain(world, run);

    SceneObject& swipeObject = world.CreateObject("Swipe");
    auto* trail = swipeObject.AddComponent<engine::TrailRenderer>();
    trail->time = 0.15f;
    trail->startWidth = 0.14f;
    trail->endWidth = 0.0f;
    trail->startColor = Color::White();
    // The trail fades to a transparent pale blue while its width shrinks from 0.14 to 0.
    trail->endColor = Color(0.55f, 0.85f, 1.0f, 0.0f);
    trail->minVertexDistance = 0.05f;
    trail->sortingOrder = kTrailOrder;
    auto* swipe = swipeObject.AddComponent<Swipe>();
    swipe->player = &player;
    swipe->swipeTrail = trail;
    SceneObject& stretch = world.CreateObject("StretchPrefab");
    stretch.SetActive(false);
    swipe->stretchPrefab = &stretch;
    // Stored before the interface pieces below are linked, so the Swipe is complete once Build has
    // returned.
    perks.swipe = swipe;

    SceneObject& canvas = Parts::Canvas(world);
    SceneObject& dim = canvas.CreateChild("DimdImage");
    dim.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* shade = dim.AddComponent<engine::Image>();
    shade->color = Color(0.0f, 0.0f, 0.0f, 0.25f);
    // Both dims let presses through, so they do not block the field while they are shown.
    shade->raycastTarget = false;
    dim.SetActive(false);
    // Behind the labels and panels, which come first among the canvas's children.
    dim.GetTransform().SetSiblingIndex(0);
    swipe->dimdImage = &dim;
    SceneObject& skillDim = canvas.CreateChild("SkillDimdImage");
    skillDim.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* skillShade = skillDim.AddComponent<engine::Image>();
    skillShade->color = Color(0.02f, 0.02f, 0.1f, 0.5f);
    skillShade->raycastTarget = false;
    skillDim.SetActive(false);
    // Directly after the first dim, which holds index 0, so both stay behind the canvas's other
    // children.
    skillDim.GetTransform().SetSiblingIndex(1);
    swipe->skillDimdImage = &skillDim;
    // The gauge is added after the two dims in the canvas's list, so it is drawn over them.
    BuildGauge(canvas, sprites, *swipe);
    // Over everything, and through to what lies below.
    SceneObject& flash = canvas.CreateChild("Flash");
    flash.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* white = flash.AddComponent<engine::Image>();
    white->color = Color::White();
    white->raycastTarget = false;
    flash.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* fade = flash.AddComponent<FadeCurtain>();
    // The flash goes from mostly opaque white to fully clear in a quarter of a second.
    fade->fromAlpha = 0.8f;
    fade->toAlpha = 0.0f;
    fade->duration = 0.25f;
    // Switched off once the fade is set up, so the flash stays unseen until the object is
    // activated through swipe->Flash.
    flash.SetActive(false);
    swipe->Flash = &flash;
}

}  // namespace game
