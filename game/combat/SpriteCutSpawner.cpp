/*
 * Replaces a dying enemy's sprite by pooled pieces that fly apart. SpawnMultiCut checks its input,
 * turns the cuts into points and normals, and gives each piece its own choice of sides. A piece is
 * then set up in a fixed order: CreateOnePiece resets what its last use left behind,
 * AddJumpPhysics pushes it off, and Cor_CutEffectSingle runs its glow and fade until it goes back
 * to the pool. From then on the pieces share nothing but the spawner's settings and material.
 */
#include "game/combat/SpriteCutSpawner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/ObjectPool.h"
#include "game/services/Singleton.h"

namespace game {
namespace {

std::string PropertyName(const char* prefix, int index) { return prefix + std::to_string(index); }

}  // namespace

engine::StrongHandle<SpriteCutSpawner> SpriteCutSpawner::instance;

void SpriteCutSpawner::OnCreate() { Singleton::Claim(instance, *this); }

void SpriteCutSpawner::SpawnMultiCut(std::shared_ptr<const engine::Sprite> sprite,
                                     std::span<const engine::Vector2> cutPoints,
                                     std::span<const engine::Vector2> cutDirs, engine::Transform* parent) {
    if (parent == nullptr) {
        engine::Log::Error("[SpriteCutSpawner] parent == null");
        return;
    }
    if (multiCutMat == nullptr) {
        engine::Log::Error("[SpriteCutSpawner] multiCutMat이 지정되지 않았습니다.");
        return;
    }
    if (cutPoints.empty() || cutDirs.empty()) {
        // No cuts is not an error: the call ends without a log line and without pieces.
        return;
    }
    if (cutPoints.size() != cutDirs.size()) {
        engine::Log::Error("[SpriteCutSpawner] cutPoints.Count(" + std::to_string(cutPoints.size()) +
                           ") != cutDirs.Count(" + std::to_string(cutDirs.size()) + ")");
        return;
    }
    const engine::SpriteRenderer* baseR = FindBaseRenderer(*parent);
    if (baseR == nullptr) {
        engine::Log::Error("[SpriteCutSpawner] 베이스 렌더러를 찾지 못했습니다: 죽은 오브젝트에 SpriteRenderer가 없습니다.");
        return;
    }
    if (sprite == nullptr) {
        sprite = baseR->sprite;
    }
    if (sprite == nullptr) {
        engine::Log::Error("[SpriteCutSpawner] sprite가 null입니다. baseSR.sprite도 없습니다.");
        return;
    }

    // Holds the count to the eight slots of CutArray; further cuts are ignored, since writing them
    // would run past the arrays.
    const int cutCount = std::clamp(static_cast<int>(cutPoints.size()), 1, MAX_CUTS);
    CutArray points{};
    CutArray dirs{};
    for (int k = 0; k < cutCount; ++k) {
        points[k] = {cutPoints[k].x, cutPoints[k].y, 0.0f, 0.0f};
        // The material keeps the side a direction points to, so it is given the blade line's
        // normal: the pieces then part along the line the blade took.
        const engine::Vector2 along = cutDirs[k].Normalized();
        // A quarter turn to the left: a cut along (1, 0) gets the normal (0, 1).
        dirs[k] = {-along.y, along.x, 0.0f, 0.0f};
    }

    const int pieceCount = std::clamp(1 << cutCount, 1, MAX_CUTS);
    // Bit k of the piece number picks the side of cut k. With two cuts, piece 2 (binary 10) keeps
    // the normal of cut 0 and flips that of cut 1, so the four pieces take the four combinations.
    for (int i = 0; i < pieceCount; ++i) {
        CutArray sides = dirs;
        for (int k = 0; k < cutCount; ++k) {
            if ((i & (1 << k)) != 0) {
                sides[k] = {-dirs[k].x, -dirs[k].y, 0.0f, 0.0f};
            }
        }
        engine::SpriteRenderer* piece =
            CreateOnePiece(sprite, *parent, baseR, points, sides, cutCount, 1.0f, "Cut_" + std::to_string(i));
        // One failed piece does not stop the others; CreateOnePiece has already logged it.
        if (piece == nullptr) {
            continue;
        }
        // Must follow CreateOnePiece, which zeroes the body's velocity and would otherwise wipe
        // out the jump.
        AddJumpPhysics(piece->GetObject());
        StartRoutine(Cor_CutEffectSingle(piece));
    }
}

engine::SpriteRenderer* SpriteCutSpawner::FindBaseRenderer(engine::Transform& parent) {
    // The first child's own renderer is preferred to whatever the search over the whole hierarchy
    // would find first.
    if (parent.ChildCount() > 0) {
        if (auto* first = parent.GetChild(0).GetObject().GetComponent<engine::SpriteRenderer>()) {
            return first;
        }
    }
    return parent.GetObject().GetComponentInChildren<engine::SpriteRenderer>();
}

engine::SpriteRenderer* SpriteCutSpawner::CreateOnePiece(const std::shared_ptr<const engine::Sprite>& sprite,
                                                         engine::Transform& parent, const engine::SpriteRenderer* baseSR,
                                                         const CutArray& points, const CutArray& dirs, int cutCount,
                                                         float side, const std::string& name) {
    engine::SceneObject* go = ObjectPool::SpawnFromPool(PIECE_POOL_TAG, parent.Position());
    if (go == nullptr) {
        engine::Log::Error(
            "[SpriteCutSpawner] SpawnFromPool('SpriteCutPiece')가 null을 반환했습니다. 오브젝트 풀의 태그/프리팹 등록을 "
            "확인하세요.");
        return nullptr;
    }
    go->SetName(name);
    // A sibling of the enemy with the enemy's placement: its local space is the enemy's, in
    // which the cuts were recorded.
    engine::Transform& placement = go->GetTransform();
    // The parent is set before the local scale is copied: the same local scale gives the same size
    // only under the same parent.
    placement.SetParent(parent.Parent(), true);
    placement.SetPositionAndRotation(parent.Position(), parent.Rotation());
    placement.SetLocalScale(parent.LocalScale());

    auto* sr = go->GetComponent<engine::SpriteRenderer>();
    if (sr == nullptr) {
        sr = go->AddComponent<engine::SpriteRenderer>();
    }
    sr->sprite = sprite;
    sr->sortingLayerName = baseSR->sortingLayerName;
    // One order above the enemy's renderer, so the pieces draw over it.
    sr->sortingOrder = baseSR->sortingOrder + 1;
    sr->material = multiCutMat;

    const int n = std::clamp(cutCount, 0, MAX_CUTS);
    engine::MaterialPropertyBlock block;
    // All eight slots are written, the unused ones with zeros, so the block holds a value for each
    // slot whatever the cut count.
    for (int k = 0; k < MAX_CUTS; ++k) {
        block.SetVector(PropertyName("_CutPoint", k), k < n ? points[k] : engine::Vector4{});
        block.SetVector(PropertyName("_CutDir", k), k < n ? dirs[k] : engine::Vector4{});
    }
    block.SetInt("_CutCount", n);
    block.SetFloat("_Side", side);
    block.SetFloat("_GlowFade", 0.0f);
    sr->SetPropertyBlock(block);
    // A piece from the pool may still carry the near-zero alpha of its last fade.
    sr->color = sr->color.WithAlpha(1.0f);

    // The body keeps the enemy's rotation from the transform; only the motion of the last life goes.
    if (auto* body = go->GetComponent<engine::Rigidbody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
    return sr;
}

void SpriteCutSpawner::AddJumpPhysics(engine::SceneObject& go) const {
    auto* body = go.GetComponent<engine::Rigidbody>();
    if (body == nullptr) {
        body = go.AddComponent<engine::Rigidbody>();
    }
    body->SetGravityScale(1.2f);
    const engine::Vector2 dir = engine::Random::InsideUnitCircle().Normalized();
    const float r = engine::Random::Range(jumpDirRange.x, jumpDirRange.y);
    const float torque = engine::Random::Range(-jumpTorque, jumpTorque);
    // The absolute value of y means that no piece is pushed downwards. With the default settings
    // the multiplier runs from 0.5 to 1 and the force is 2, so the impulse has a length between 1
    // and 2.
    body->AddForce({r * dir.x * jumpForce, r * std::abs(dir.y) * jumpForce}, engine::ForceMode::Impulse);
    body->AddTorque(torque, engine::ForceMode::Force);
}

// Takes a handle and tests it again after each wait, because the piece may be destroyed while the
// routine sleeps.
engine::Routine SpriteCutSpawner::Cor_CutEffectSingle(engine::Handle<engine::SpriteRenderer> sr) {
    if (!sr) {
        co_return;
    }
    // The piece's own values, read once: only the glow changes from frame to frame.
    engine::MaterialPropertyBlock block;
    sr->GetPropertyBlock(block);
    // Looked up by name once, not on every frame of the glow.
    static const engine::PropertyId glowFade("_GlowFade");
    float glow = 0.0f;
    do {
        // Two units per scaled second: the glow is full after half a second.
        glow += 2.0f * engine::Time::DeltaTime();
        if (sr) {
            block.SetFloat(glowFade, engine::MathUtil::Clamp01(glow));
            sr->SetPropertyBlock(block);
        }
        co_await engine::NextFrame();
    } while (glow < 1.0f);

    float f = 0.0f;
    const engine::Color c = sr ? sr->color : engine::Color::White();
    // With `fadeOutTime` at 0 or below the loop is skipped, so the division by it never sees zero.
    // At the default 0.25, alpha is 0.5 after 0.125 seconds.
    while (f < fadeOutTime) {
        if (sr) {
            sr->color = c.WithAlpha(1.0f - engine::MathUtil::Clamp01(f / fadeOutTime));
        }
        f += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }

    co_await engine::WaitSeconds(2.0f);
    // A piece that is already inactive is not handed to the pool again.
    if (sr && sr->GetObject().IsActiveInScene()) {
        ObjectPool::ReturnToPool(PIECE_POOL_TAG, sr->GetObject());
    }
}

}  // namespace game
