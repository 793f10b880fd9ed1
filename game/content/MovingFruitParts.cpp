/*
 * Equips enemy template roots with the component of one fruit kind and returns it as an Enemy for
 * the caller to finish. The two bouncing kinds get a wall pose and a wall mask; the coconut gets a
 * marker, an enemy mask and the name of its line template. RegisterTemplates supplies that line,
 * and the shared name is the only tie between the two.
 */
#include "game/content/MovingFruitParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteCache.h"
#include "game/combat/Animator.h"
#include "game/combat/Coconut.h"
#include "game/combat/Orange.h"
#include "game/combat/WaterMelonPiece.h"
#include "game/content/TemplateParts.h"

namespace game {
namespace {

// Enemies draw at 10; the links pass behind them, the tutorial marker sits on top.
constexpr int kLinkOrder = 8;
constexpr int kMarkerOrder = 12;
constexpr float kWallPoseSeconds = 0.15f;

// Gives the number of a named layer in the root's own world; the masks below are built from it, so
// no layer number is fixed in code.
int Layer(engine::SceneObject& root, const char* name) {
    return engine::PhysicsWorld::Of(root.GetWorld()).GetLayers().Add(name);
}

engine::LayerMask Walls(engine::SceneObject& root) { return engine::Layers::MaskOf(Layer(root, "Wall")); }

// The squashed look a bounce shows for a moment.
void AddWallPose(engine::SceneObject& root, engine::SpriteCache& sprites, const char* file) {
    auto* anim = root.AddComponent<Animator>();
    // "Wall" here is the pose's trigger, hashed the same way as the boss's triggers, and is
    // separate from the layer of that name. The pose lasts 0.15 seconds.
    anim->poses.push_back({Animator::StringToHash("Wall"), sprites.Load(file), kWallPoseSeconds});
}

}  // namespace

Enemy* MovingFruitParts::AttachWaterMelonPiece(engine::SceneObject& root, engine::SpriteCache& sprites) {
    AddWallPose(root, sprites, "WaterMelonPieceWall.svg");
    auto* piece = root.AddComponent<WaterMelonPiece>();
    piece->SetWallMask(Walls(root));
    return piece;
}

Enemy* MovingFruitParts::AttachOrange(engine::SceneObject& root, engine::SpriteCache& sprites) {
    AddWallPose(root, sprites, "OrangeWall.svg");
    auto* orange = root.AddComponent<Orange>();
    orange->SetWallMask(Walls(root));
    return orange;
}

Enemy* MovingFruitParts::AttachCoconut(engine::SceneObject& root, engine::SpriteCache& sprites) {
    auto* coconut = root.AddComponent<Coconut>();
    coconut->tutorialMidPoint = &TemplateParts::HiddenMarker(root, sprites, "TutorialMidPoint", "TutorialMarker.svg", kMarkerOrder);
    coconut->enemyLayer = engine::Layers::MaskOf(Layer(root, "Enemy"));
    // Must match the name registered in RegisterTemplates; renaming one alone breaks the link.
    coconut->linePrefab = "CoconutLine";
    return coconut;
}

void MovingFruitParts::RegisterTemplates(engine::World& world) {
    // The builder captures nothing, so it can run long after this call has returned.
    world.RegisterTemplate("CoconutLine", [](engine::SceneObject& root) {
        auto* line = root.AddComponent<engine::LineRenderer>();
        // The line halves in width and its alpha drops from 170 to 90 along its length, so it
        // tapers and fades from start to end.
        line->startWidth = 0.04f;
        line->endWidth = 0.02f;
        line->startColor = engine::Color::FromBytes(161, 136, 127, 170);
        line->endColor = engine::Color::FromBytes(215, 204, 200, 90);
        line->sortingOrder = kLinkOrder;
    });
}

}  // namespace game
