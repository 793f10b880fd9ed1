#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

/// The lightning chain of the Electric perk. From a start point it takes the nearest alive
/// enemies within `chainRadius` (at most `chainCount`, nearest first, ties in alive-list order),
/// draws a line that grows from node to node, strikes the targets one after another for a third
/// of the swipe's attack power each, then fades the line out; all on scaled time. While a chain
/// runs, further activations are ignored. A node whose object vanishes mid-chain keeps its last
/// known position and takes no damage.
class ElectricChain : public engine::Component {
public:
    /// One node of the running chain: its object (unset once destroyed) and where it was last seen.
    struct Node {
        engine::Handle<engine::SceneObject> object;
        engine::Vector3 lastPosition;

        /// The object's position while it exists, else the last one seen.
        engine::Vector3 Position();
    };

    /// The running chain: node 0 is the start, then the targets, nearest first.
    std::vector<Node> electricNodes;
    /// Draws the chain; designer-set.
    engine::Handle<engine::LineRenderer> lineRenderer;
    /// Seconds of scaled time to draw one segment.
    float drawDurationPerSegment = 0.2f;
    /// Largest distance, in world units, from the start to a target (inclusive).
    float chainRadius = 10.0f;
    /// Most targets per chain.
    int chainCount = 3;
    /// Seconds of scaled time to fade the line out.
    float fadeOutTime = 0.4f;

    /// Starts a chain from `hitEnemy` while the Electric perk is owned and no chain runs; with no
    /// enemy within reach nothing is drawn and the next activation may follow at once.
    void ActivateElectricChain(engine::Transform& hitEnemy);
    /// A chain is running.
    bool IsActive() const { return isActive; }

    void OnFirstFrame() override;
    /// A chain cut short (its object switched off) leaves no line behind and lets the next one run.
    void OnDisable() override;

private:
    std::vector<Node> FindChainTargets(engine::Transform& hitEnemy) const;
    engine::Routine DrawElectricLineSmoothly();
    engine::Routine DealDamageSequential();
    engine::Routine FadeOutLine();
    /// One strike on the enemy of `node`, if it still has one.
    void Strike(Node& node, float angle, float shakePower);
    void PlayZap() const;
    void SetLineAlpha(float alpha);
    void ClearLine();

    bool isActive = false;
};

}  // namespace game
