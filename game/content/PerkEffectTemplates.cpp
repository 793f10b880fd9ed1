/*
 * Registers with the world the recipes for three pooled damage effects and builds a scene's one
 * chain object. The lambdas that Register stores run later, when the world makes an object from a
 * template; each adds the look, a kinematic trigger, the hit behaviour and a Returntopool. Blast
 * and wave share RegisterBlast and differ only in row and hit type, while the dagger is put
 * together apart because its behaviour needs the sprite renderer. BuildElectricChain makes its
 * object at once and links it to the GameManager.
 */
#include "game/content/PerkEffectTemplates.h"

#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/BoomEffect.h"
#include "game/combat/Dagger.h"
#include "game/combat/ElectricChain.h"
#include "game/combat/Wave.h"
#include "game/content/TemplateParts.h"
#include "game/flow/GameManager.h"
#include "game/services/Returntopool.h"

namespace game {
namespace {

// Above the fruit (10) and their markers, with the other effects.
constexpr int kDaggerOrder = 22;
// Among themselves a blast (20) lies under a dagger (22), a wave (25) over both and the chain (28)
// on top.
constexpr int kBlastOrder = 20;
constexpr int kWaveOrder = 25;
constexpr int kChainOrder = 28;

// A dagger crosses the field in under two seconds; one still hanging after this found nothing.
constexpr float kStrayDaggerSeconds = 6.0f;

// The row is copied into the template's lambda but its strings are not, so `tag` and `sprite` must
// outlive the template, as literals do.
struct BlastRow {
    const char* tag;
    const char* sprite;
    float scale;
    float radius;
    float seconds;
    int order;
};

// Moved by the pool's placement or their own flight; the trigger meets the enemies' bodies.
void Trigger(engine::SceneObject& root, float radius) {
    root.AddComponent<engine::Rigidbody>()->SetBodyType(engine::RigidbodyType::Kinematic);
    auto* touch = root.AddComponent<engine::CircleCollider>();
    touch->SetRadius(radius);
    touch->SetTrigger(true);
}

template <class Hit>
void RegisterBlast(engine::World& world, const std::shared_ptr<engine::SpriteCache>& sprites, const BlastRow& row) {
    // Holding the shared pointer by value keeps the sprite cache alive as long as the template.
    world.RegisterTemplate(row.tag, [sprites, row](engine::SceneObject& root) {
        root.GetTransform().SetLocalScale({row.scale, row.scale, 1.0f});
        TemplateParts::Look(root, *sprites, row.sprite, row.order);
        Trigger(root, row.radius);
        root.AddComponent<Hit>();
        // The tag given here must match the one the template is registered under.
        root.AddComponent<Returntopool>(row.tag)->time = row.seconds;
    });
}

}  // namespace

void PerkEffectTemplates::Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites) {
    RegisterBlast<BoomEffect>(world, sprites, {"BoomEffect", "BoomEffect.svg", 1.5f, 0.45f, 1.0f, kBlastOrder});
    RegisterBlast<Wave>(world, sprites, {"Wave", "Wave.svg", 1.0f, 0.6f, 1.0f, kWaveOrder});
    world.RegisterTemplate("Dagger", [sprites](engine::SceneObject& root) {
        engine::SpriteRenderer* blade = TemplateParts::Look(root, *sprites, "Dagger.svg", kDaggerOrder);
        Trigger(root, 0.15f);
        root.AddComponent<Dagger>()->sprite = blade;
        root.AddComponent<Returntopool>("Dagger")->time = kStrayDaggerSeconds;
    });
}

void PerkEffectTemplates::BuildElectricChain(engine::World& world, GameManager& run) {
    engine::SceneObject& chain = world.CreateObject("ElectricChain");
    auto* line = chain.AddComponent<engine::LineRenderer>();
    line->startWidth = 0.12f;
    line->endWidth = 0.06f;
    line->startColor = engine::Color::FromBytes(255, 241, 118);
    line->endColor = engine::Color::FromBytes(129, 212, 250);
    line->sortingOrder = kChainOrder;
    auto* electric = chain.AddComponent<ElectricChain>();
    electric->lineRenderer = line;
    run.electricChain = electric;
}

}  // namespace game
