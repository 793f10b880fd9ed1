#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/render/Vector4.h"

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// Breaks a dying enemy's sprite into pooled pieces along the cuts the blade left on it. Each
/// piece shows the whole sprite through the cut material, told every cut line and which side of
/// it this piece keeps; the pieces jump apart under physics, glow, fade and return to the pool
/// "SpriteCutPiece" on their own. The scene holds one spawner: the first living one wins, a later
/// one destroys its own object. Failures are logged at error level and skip the call (or the one
/// piece).
class SpriteCutSpawner : public engine::Component {
public:
    /// The scene's spawner, which every dying enemy asks for its pieces.
    static engine::StrongHandle<SpriteCutSpawner> instance;

    static constexpr int MAX_CUTS = 8;
    static constexpr const char* PIECE_POOL_TAG = "SpriteCutPiece";

    /// The cut material (preset SpriteCut) every piece draws with; designer-set.
    std::shared_ptr<engine::Material> multiCutMat;
    /// Scaled seconds of the alpha fade.
    float fadeOutTime = 0.25f;
    /// Impulse scale of the jump.
    float jumpForce = 2.0f;
    /// Bound of the random spin torque.
    float jumpTorque = 50.0f;
    /// Range of the random impulse multiplier (x low, y high).
    engine::Vector2 jumpDirRange{0.5f, 1.0f};

    /// Spawns 2, 4 or 8 pieces (one, two, three or more cuts; at most the first eight count) of
    /// `sprite` (the base renderer's when null) in place of `parent`. Cut points and directions are
    /// in `parent`'s local space, as the enemy records them, and are used as they are: each piece
    /// keeps one side of the line through a point along its direction.
    void SpawnMultiCut(std::shared_ptr<const engine::Sprite> sprite, std::span<const engine::Vector2> cutPoints,
                       std::span<const engine::Vector2> cutDirs, engine::Transform* parent);

    void OnCreate() override;

private:
    using CutArray = std::array<engine::Vector4, MAX_CUTS>;

    engine::SpriteRenderer* CreateOnePiece(const std::shared_ptr<const engine::Sprite>& sprite, engine::Transform& parent,
                                           const engine::SpriteRenderer* baseSR, const CutArray& points,
                                           const CutArray& dirs, int cutCount, float side, const std::string& name);
    void AddJumpPhysics(engine::SceneObject& go) const;
    engine::Routine Cor_CutEffectSingle(engine::Handle<engine::SpriteRenderer> sr);
    static engine::SpriteRenderer* FindBaseRenderer(engine::Transform& parent);
};

}  // namespace game
