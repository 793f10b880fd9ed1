/*
 * Builds the boss as one object tree, with a body, two arms and a head, plus the marker objects
 * and canvas overlay it refers to. Build creates the EnemyMonkeyBoss component first, then fills
 * its references as the parts, places, spawn points and panel come into being. The constant tables
 * at the top hold the layout, so moving or retuning a part is a table edit. DressMonkey is
 * separate and sets up the stage monkey's slam on an object the caller already has. In both, the
 * end of an Animator pose is what triggers the camera shake.
 */
#include "game/content/MonkeyBossRig.h"

#include <memory>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/Animator.h"
#include "game/combat/EnemyMonkey.h"
#include "game/combat/EnemyMonkeyBoss.h"
#include "game/combat/Monkey.h"
#include "game/content/TemplateParts.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Behind the fruit (10) that fall past it, in front of the backgrounds.
constexpr int kBodyOrder = 6;
// Above the body at 6 and still below the fruit at 10; the midpoint markers take 9, which also
// stays under the fruit.
constexpr int kPartOrder = 8;

// A world position and a rotation in the form SetPositionAndRotation takes. The first entry is
// used twice: for the boss's starting pose and as the first of its places.
struct Place {
    Vector3 position;
    float rotation;
};

// Where the boss stands: the first place is where it arrives.
constexpr Place kPlaces[] = {{{0.0f, 1.7f, 0.0f}, 0.0f}, {{-0.8f, 1.4f, 0.0f}, 6.0f}, {{0.8f, 1.4f, 0.0f}, -6.0f}};
// World positions, all higher than the places in kPlaces, so what appears here starts above the
// boss.
constexpr Vector3 kSpawnPoints[] = {{-2.0f, 4.4f, 0.0f}, {-0.7f, 4.8f, 0.0f}, {0.7f, 4.8f, 0.0f}, {2.0f, 4.4f, 0.0f}};
constexpr EnemyType kSpawnable[] = {EnemyType::Apple, EnemyType::Banana, EnemyType::MiniApple};

// One row per hittable part. The position is local to the boss: with the boss at (0, 1.7) and
// unrotated, the head at (0, 0.8) stands at (0, 2.5).
struct PartRow {
    const char* name;
    MonkeyBodyType type;
    const char* sprite;
    Vector3 local;
    // Horizontal scale, 1 or -1. Both arms use one picture, and -1 flips it for the right side.
    float mirror;
    float radius;
    float hp;
};

// The hit points add up to 90 + 90 + 300 = 480 against a pool of 600, so keep the two in step when
// changing either.
constexpr PartRow kParts[] = {
    {"LeftArm", MonkeyBodyType::LeftArm, "MonkeyBossArm.svg", {-1.25f, -0.2f, 0.0f}, 1.0f, 0.5f, MonkeyBossRig::ArmHp},
    {"RightArm", MonkeyBodyType::RightArm, "MonkeyBossArm.svg", {1.25f, -0.2f, 0.0f}, -1.0f, 0.5f, MonkeyBossRig::ArmHp},
    {"Head", MonkeyBodyType::Head, "MonkeyBossHead.svg", {0.0f, 0.8f, 0.0f}, 1.0f, 0.65f, MonkeyBossRig::HeadHp},
};

// Makes one part as a child of the boss, so it follows the boss's moves and rotation and is
// inactive as long as the boss is.
EnemyMonkey& Part(SceneObject& boss, engine::SpriteCache& sprites, const PartRow& row,
                  const std::shared_ptr<engine::Material>& hitFlash) {
    SceneObject& part = boss.CreateChild(row.name);
    part.SetTag("Enemy");
    // The layer is looked up by name in this world's physics, because layer numbers belong to the
    // world and not to the code.
    part.SetLayer(engine::PhysicsWorld::Of(boss.GetWorld()).GetLayers().Add("Enemy"));
    part.GetTransform().SetLocalPosition(row.local);
    part.GetTransform().SetLocalScale({row.mirror, 1.0f, 1.0f});
    TemplateParts::Look(part, sprites, row.sprite, kPartOrder);
    // Carried by the boss; the trigger meets the swipe's casts and the perk effects.
    part.AddComponent<engine::Rigidbody>()->SetBodyType(engine::RigidbodyType::Kinematic);
    auto* body = part.AddComponent<engine::CircleCollider>();
    body->SetRadius(row.radius);
    body->SetTrigger(true);
    auto* enemy = part.AddComponent<EnemyMonkey>();
    enemy->monkeyBodyType = row.type;
    // Both values come from the row, so a part starts at its maximum.
    enemy->baseHp = row.hp;
    enemy->maxHP = row.hp;
    // Fall and spin are zeroed because a part must keep its place on the body; a fall of its own
    // would carry it away from the boss.
    enemy->fallSpeed = 0.0f;
    enemy->rotationSpeed = 0.0f;
    enemy->randomizeRotationOnEnable = false;
    enemy->isBoss = true;
    enemy->isBossHead = row.type == MonkeyBodyType::Head;
    enemy->SetHitMaterial(hitFlash);
    enemy->midpoint = &TemplateParts::HiddenMarker(part, sprites, "midpoint", "Midpoint.svg", kPartOrder + 1);
    return *enemy;
}

// Makes a full-size bar whose fill is a child Image driven by a Slider. The slider is not
// interactable and the fill ignores the pointer, so it is purely a readout.
engine::Slider& Bar(SceneObject& parent, const char* name, Color fillColor) {
    SceneObject& bar = parent.CreateChild(name);
    bar.AddComponent<engine::RectTransform>()->StretchToParent();
    SceneObject& fill = bar.CreateChild("Fill");
    auto* fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect->StretchToParent();
    auto* image = fill.AddComponent<engine::Image>();
    image->color = fillColor;
    image->raycastTarget = false;
    auto* slider = bar.AddComponent<engine::Slider>();
    slider->fillRect = fillRect;
    slider->interactable = false;
    // Starts full, matching the pool, which Build sets to its maximum.
    slider->SetValue(1.0f);
    return *slider;
}

// The warning overlay, with the boss's bar and its "current/max" text, hidden until the boss comes.
SceneObject& BuildPanel(SceneObject& canvas, engine::SpriteCache& sprites, EnemyMonkeyBoss& boss) {
    SceneObject& panel = canvas.CreateChild("BossDangerPanel");
    panel.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* glow = panel.AddComponent<engine::Image>();
    glow->sprite = sprites.Load("BossDanger.svg");
    glow->raycastTarget = false;
    // Behind the labels and panels, as the dimming overlay is.
    panel.GetTransform().SetSiblingIndex(0);

    const Vector2 top{0.5f, 1.0f};
    SceneObject& frame = panel.CreateChild("BossHpBar");
    // Anchored and pivoted at the top centre, so the frame covers 230 to 274 pixels below the
    // panel's upper edge.
    frame.AddComponent<engine::RectTransform>()->SetLayout(top, top, top, {0.0f, -230.0f}, {820.0f, 44.0f});
    auto* back = frame.AddComponent<engine::Image>();
    back->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    back->raycastTarget = false;
    // The order matters: the white delay bar is made first and the red one lies over it, so white
    // shows only where red has shrunk further. The caption comes last to stay readable above both.
    boss.hpDelaySlider = &Bar(frame, "HpDelaySlider", Color::White());
    boss.hpSlider = &Bar(frame, "HpSlider", Color::FromBytes(229, 57, 53));
    SceneObject& caption = frame.CreateChild("HpText");
    caption.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* text = caption.AddComponent<engine::Text>();
    text->fontSize = 34;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = Color::White();
    text->raycastTarget = false;
    boss.hpText = text;
    panel.SetActive(false);
    return panel;
}

}  // namespace

// Call it while the scene is being built, once the canvas exists. The sprites are loaded here, and
// the places and spawn points become separate world objects.
SceneObject& MonkeyBossRig::Build(engine::World& world, engine::SpriteCache& sprites) {
    SceneObject& root = world.CreateObject("EnemyMonkeyBoss");
    // Switched off before any component is added, so the rig is put together while inactive.
    root.SetActive(false);
    root.GetTransform().SetPositionAndRotation(kPlaces[0].position, kPlaces[0].rotation);
    TemplateParts::Look(root, sprites, "MonkeyBossBody.svg", kBodyOrder);
    auto* anim = root.AddComponent<Animator>();
    const int exit = Animator::StringToHash("Exit");
    anim->poses = {{exit, sprites.Load("MonkeyBossExit.svg"), 1.0f}};
    auto* boss = root.AddComponent<EnemyMonkeyBoss>();
    boss->totalCurrentHp = PoolHp;
    boss->totalmaxHp = PoolHp;
    // It lands at its new place as the pose ends.
    const engine::Handle<EnemyMonkeyBoss> self = boss;
    anim->onPoseEnd = [self, exit](int trigger) {
        if (trigger == exit && self) {
            self->CameraShakes();
        }
    };

    // One flash material is made here and given to all three parts.
    const auto hitFlash = std::make_shared<engine::Material>("HitFlash", engine::MaterialPreset::HitFlash);
    for (const PartRow& row : kParts) {
        EnemyMonkey& part = Part(root, sprites, row, hitFlash);
        // Whatever is not an arm falls into the last branch, which sets effectPos. A further kind
        // of part in the table needs its own branch, or it would replace the head's focus point.
        if (row.type == MonkeyBodyType::LeftArm) {
            boss->leftArm = &part.GetObject();
        } else if (row.type == MonkeyBodyType::RightArm) {
            boss->rightArm = &part.GetObject();
        } else {
            SceneObject& focus = part.GetObject().CreateChild("EffectPos");
            boss->effectPos = &focus;
        }
    }

    // Places and spawn points hang under their own world objects and not under the boss; as its
    // children they would shift each time it moved.
    SceneObject& places = world.CreateObject("BossPlaces");
    for (const Place& place : kPlaces) {
        SceneObject& point = places.CreateChild("Place");
        point.GetTransform().SetPositionAndRotation(place.position, place.rotation);
        boss->transformPos.push_back(&point);
    }
    SceneObject& spawns = world.CreateObject("BossSpawnPoints");
    for (const Vector3& at : kSpawnPoints) {
        SceneObject& point = spawns.CreateChild("SpawnPoint");
        point.GetTransform().SetPosition(at);
        boss->enemySpawnPos.push_back(&point);
    }
    boss->spawnableTypes.assign(std::begin(kSpawnable), std::end(kSpawnable));
    // Comes after the boss component exists, since BuildPanel stores the sliders and the text in
    // it.
    boss->dangerPanel = &BuildPanel(TemplateParts::Canvas(world), sprites, *boss);
    return root;
}

void MonkeyBossRig::DressMonkey(SceneObject& monkey, engine::SpriteCache& sprites) {
    auto* anim = monkey.AddComponent<Animator>();
    const int slam = Animator::StringToHash("Slam");
    anim->poses = {{slam, sprites.Load("MonkeySlam.svg"), 0.4f}};
    // Names the pose to play on enable, so no other call is needed to start the slam. It shows for
    // 0.4 seconds and the shake follows at its end.
    anim->enableTrigger = slam;
    const engine::Handle<Monkey> self = monkey.AddComponent<Monkey>();
    // The trigger is ignored because this animator has a single pose, unlike the boss's callback,
    // which checks for its exit pose.
    anim->onPoseEnd = [self](int /*trigger*/) {
        if (self) {
            self->CameraShakes();
        }
    };
}

}  // namespace game
