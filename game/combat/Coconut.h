#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Layers.h"
#include "game/combat/Enemy.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The coconut, pool "Coconut": every frame it links each enemy within `detectRadius` (no other
/// coconut, no boss part) with a drawn line, and a linked enemy shows its shield and takes no
/// damage (each link counts in its `coconutChainCount`, so two coconuts must both let go). The
/// links are rebuilt every frame from the search and all end when the coconut is enabled,
/// disabled, lands or dies. During the tutorial's step 3 it shows its marker and a hit on it
/// completes the step; its death during step 4 completes that one.
class Coconut : public Enemy {
public:
    /// The tutorial marker, shown during step 3; designer-set, every coconut carries one.
    engine::Handle<engine::SceneObject> tutorialMidPoint;
    /// Link radius in world units; designer-set.
    float detectRadius = 5.0f;
    /// Layers searched for enemies; designer-set.
    engine::LayerMask enemyLayer = 0;
    /// Template of one link line: an object with a line renderer; designer-set.
    std::string linePrefab;

    /// The enemies linked now, in the order they were first linked.
    std::vector<Enemy*> Linked() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;

private:
    struct Link {
        engine::Handle<Enemy> enemy;
        engine::Handle<engine::LineRenderer> line;
    };

    void DetectEnemiesAndDrawLines();
    void ClearAllLines();
    /// The link's enemy counts one coconut fewer, its line goes; the entry itself stays.
    static void Unlink(const Link& link);

    std::vector<Link> lineDict;
    std::unordered_set<const Enemy*> detectedThisFrame;
};

}  // namespace game
