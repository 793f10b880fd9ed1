/*
 * Registers templates that turn an empty root object into an effect, a text, a pickup or a cut
 * piece. Effects and texts come from tables, one template per row, while the EXP orb, the coin and
 * the piece are written out because their parts differ. Where a template adds a Returntopool, its
 * tag equals the template's own name and its time is how long the object stays.
 */
#include "game/content/EffectTemplates.h"

#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/EXP.h"
#include "game/flow/Gold.h"
#include "game/services/DamageText.h"
#include "game/services/Returntopool.h"
#include "game/services/WorldText.h"

namespace game {
namespace {

// Above the fruit (10) and their markers, below the canvas.
constexpr int kEffectOrder = 20;
// Pickups draw over the effects at 20, and the texts at 30 draw over both.
constexpr int kPickupOrder = 25;
constexpr int kTextOrder = 30;

struct EffectRow {
    const char* tag;
    const char* sprite;
    float scale;
    float seconds;
};

constexpr EffectRow kEffects[] = {
    {"HitEffect", "HitEffect.svg", 0.8f, 0.5f},
    {"CriticalHitEffect", "CriticalHitEffect.svg", 1.0f, 0.6f},
    {"AttackBoomEffect", "AttackBoomEffect.svg", 1.5f, 1.0f},
    {"EXPEffect", "EXPEffect.svg", 0.8f, 0.5f},
};

// The thrown flag picks between two kinds of text: a number that starts empty and gets a rigidbody
// and DamageText, or the fixed word BLOCK without either.
struct TextRow {
    const char* tag;
    engine::Color color;
    float size;
    bool thrown;
};

constexpr TextRow kTexts[] = {
    {"BlockText", engine::Color{0.75f, 0.75f, 0.75f, 1.0f}, 0.4f, false},
    {"DamageText", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.45f, true},
    {"CriticalDamageText", engine::Color{1.0f, 0.84f, 0.0f, 1.0f}, 0.65f, true},
};

// Dark edges keep the numbers readable on the light skies as on the night sea.
constexpr engine::Color kTextOutline{0.1f, 0.1f, 0.12f, 1.0f};
constexpr float kTextSeconds = 0.8f;
constexpr float kCoinSeconds = 1.5f;

engine::SpriteRenderer& Look(engine::SceneObject& root, engine::SpriteCache& sprites, const char* file, int order,
                             float scale) {
    root.GetTransform().SetLocalScale({scale, scale, 1.0f});
    auto* look = root.AddComponent<engine::SpriteRenderer>();
    look->sprite = sprites.Load(file);
    look->sortingOrder = order;
    return *look;
}

}  // namespace

// Each callback outlives this call, so it holds its own copy of the row and, where it loads a
// picture, of the shared pointer, which keeps the sprite cache alive. Capturing the loop's row by
// reference would leave it dangling.
void EffectTemplates::Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites) {
    for (const EffectRow& row : kEffects) {
        world.RegisterTemplate(row.tag, [sprites, row](engine::SceneObject& root) {
            Look(root, *sprites, row.sprite, kEffectOrder, row.scale);
            root.AddComponent<Returntopool>(row.tag)->time = row.seconds;
        });
    }
    for (const TextRow& row : kTexts) {
        world.RegisterTemplate(row.tag, [row](engine::SceneObject& root) {
            auto* label = root.AddComponent<WorldText>();
            label->text = row.thrown ? "" : "BLOCK";
            label->size = row.size;
            label->color = row.color;
            label->outlineColor = kTextOutline;
            label->sortingOrder = kTextOrder;
            if (row.thrown) {
                // The body type stays at its default here, unlike the orb's kinematic one, so
                // physics can move the number. The body is added first and is already there when
                // DamageText arrives.
                root.AddComponent<engine::Rigidbody>();
                root.AddComponent<DamageText>();
            }
            root.AddComponent<Returntopool>(row.tag)->time = kTextSeconds;
        });
    }
    // The orb gets no Returntopool: a timer could take it away in mid-flight, before it reaches
    // the bar.
    world.RegisterTemplate("EXP", [sprites](engine::SceneObject& root) {
        Look(root, *sprites, "EXPOrb.svg", kPickupOrder, 0.6f);
        root.SetLayer(engine::PhysicsWorld::Of(root.GetWorld()).GetLayers().Add("Pickup"));
        // Moved by its own flight; the trigger meets the bar's.
        root.AddComponent<engine::Rigidbody>()->SetBodyType(engine::RigidbodyType::Kinematic);
        auto* touch = root.AddComponent<engine::CircleCollider>();
        touch->SetRadius(0.1f);
        touch->SetTrigger(true);
        root.AddComponent<EXP>();
    });
    world.RegisterTemplate("Gold", [sprites](engine::SceneObject& root) {
        Look(root, *sprites, "GoldCoin.svg", kPickupOrder, 0.6f);
        root.AddComponent<Gold>();
        root.AddComponent<Returntopool>("Gold")->time = kCoinSeconds;
    });
    // The renderer is left without a sprite, since the piece has no picture of its own; its
    // spawner has to supply one.
    world.RegisterTemplate("SpriteCutPiece", [](engine::SceneObject& root) {
        root.AddComponent<engine::SpriteRenderer>();
        root.AddComponent<engine::Rigidbody>();
    });
}

}  // namespace game
