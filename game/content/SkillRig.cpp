/*
 * Creates two hidden sprites, the clock and the black hole, and stores their addresses in the
 * run's fields. HiddenSprite makes both the same way; the hole then gets its BlackHole component.
 */
#include "game/content/SkillRig.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/BlackHole.h"
#include "game/content/TemplateParts.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

// The black hole lies behind the fruit it draws in; the clock over the field.
constexpr int kBlackHoleOrder = 4;
// Above the swipe trail's order of 30, the highest that SwipeRig uses.
constexpr int kClockOrder = 35;

// Scales x and y and leaves z at 1. The alpha replaces the look's own, so the clock at 0.75 lets
// the field show through.
engine::SceneObject& HiddenSprite(engine::World& world, engine::SpriteCache& sprites, const char* name,
                                  const char* file, int order, engine::Vector3 at, float scale, float alpha) {
    engine::SceneObject& object = world.CreateObject(name);
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetLocalScale({scale, scale, 1.0f});
    TemplateParts::Look(object, sprites, file, order)->color.a = alpha;
    object.SetActive(false);
    return object;
}

}  // namespace

void SkillRig::Build(engine::World& world, engine::SpriteCache& sprites, GameManager& run) {
    run.clock = &HiddenSprite(world, sprites, "Clock", "Clock.svg", kClockOrder, {0.0f, 0.8f, 0.0f}, 1.0f, 0.75f);
    engine::SceneObject& hole =
        HiddenSprite(world, sprites, "BlackHole", "BlackHole.svg", kBlackHoleOrder, {0.0f, 1.2f, 0.0f}, 1.0f, 1.0f);
    hole.AddComponent<BlackHole>();
    run.blackHole = &hole;
}

}  // namespace game
