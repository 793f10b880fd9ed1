#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Image;
class InputState;
class Slider;
class TrailRenderer;
struct RaycastHit;
}  // namespace engine

namespace game {

class Enemy;
class Player;

/// Turns the finger into slashes. Each frame it walks the pointer's steps of the frame in order;
/// from a press to the end of the swipe the game runs at a time scale of 0.7, and while the
/// finger moves at `minSwipeSpeed` or faster over the frame each move is cast through 2D physics
/// as its own segment, so a quick stroke on a slow frame cuts as it would on a fast one. A press
/// on a UI control starts no swipe. Every enemy crossed goes
/// through the filter chain (alive, `enemyHitCooldown` of real time, `maxCutsPerEnemy`,
/// near-duplicate, overkill, damage above 0) and becomes a cut: recorded on the enemy, perhaps
/// critical, with a sheath, in the ordered hit list. Nothing is damaged while the finger is down.
/// The swipe ends on release, after `swipeDuration` seconds of real time, or at the end of the
/// frame whose cuts reach `swipeCount`; then the avatar dashes from hit to hit and the hits land
/// one every 0.1 s of scaled time. It also holds the skill gauge, one point per landed hit.
class Swipe : public engine::Component {
public:
    /// One cut of a swipe, in the order it was registered.
    struct HitEntry {
        engine::Handle<Enemy> enemy;
        /// The cast's contact point, z 0.
        engine::Vector3 point;
        /// The segment's direction angle in degrees plus 90.
        float angle = 0.0f;
        bool isCritical = false;
        /// The enemy's life when the cut was made; a later life takes none of it.
        int life = 0;
    };

    /// The avatar; none means no dash.
    engine::Handle<Player> player;
    /// The blade trail, switched on and off by the swipe.
    engine::Handle<engine::TrailRenderer> swipeTrail;
    /// While set, every cut also vibrates, leaves a sheath, shakes the camera and counts toward
    /// `swipeCount`.
    engine::Handle<engine::SceneObject> stretchPrefab;
    /// Dimming overlay shown while a swipe is in progress.
    engine::Handle<engine::SceneObject> dimdImage;
    /// World units per second of scaled time below which no segment is cast.
    float minSwipeSpeed = 10.0f;
    /// Seconds of real time before the same enemy can be cut again.
    float enemyHitCooldown = 0.05f;
    /// Cuts per swipe before it is forcibly released; from the profile at the start of the run.
    int swipeCount = 64;
    /// Seconds of real time after which a swipe ends by itself.
    float swipeDuration = 3.0f;
    /// Base damage of a cut; from the profile at the start of the run, changed by perks.
    float attackPower = 10.0f;
    float criticalMagnification = 2.0f;
    /// Added to a critical cut; from the profile at the start of the run.
    float criticalPlusDamage = 0.0f;
    /// Counts the cuts for the three-strike perk, across every swipe of the scene.
    int attackCount = 0;
    /// World distance from an enemy's midpoint within which a segment is critical.
    float criticalRadius = 0.35f;
    int maxCutsPerEnemy = 16;
    /// Cuts are handed to the enemy in its local space; off, in world space, which the enemy turns
    /// into its own at once. The pieces part along the blade's line either way.
    bool useLocalCutCoords = true;
    /// The skill gauge bar, its full-gauge effect and the skill icon it tints.
    engine::Handle<engine::Slider> skillSlider;
    float currentSkillGage = 0.0f;
    /// The chosen skill's gauge size, taken at the start of the run.
    float maxSkillGage = 0.0f;
    engine::Handle<engine::SceneObject> skillGageMaxEffect;
    engine::Handle<engine::Image> skillImage;
    /// World distance and degrees of the near-duplicate test.
    float minCutSpacing = 0.12f;
    float minAngleDelta = 8.0f;
    /// A skill blocks swiping.
    bool isSkilling = false;
    /// Full-screen flash, restarted by switching it off and on (card choices, skills).
    engine::Handle<engine::SceneObject> Flash;
    /// Dimming overlay of a running skill.
    engine::Handle<engine::SceneObject> skillDimdImage;
    /// The running Multislash, unset when idle; its impacts may still be pending.
    engine::RoutineHandle skillCoroutine;
    /// Seconds of real time between two Multislash marks.
    float skillInterval = 0.07f;
    /// Most enemies one Multislash marks.
    int skillMaxTargets = 999;
    /// Marks ignore the per-enemy cut cooldown.
    bool skillIgnoresCooldown = true;
    /// Seconds of real time from a mark to its impact.
    float skillHitDelay = 2.0f;
    /// Depth of the play plane for the screen-to-world conversion.
    float gameplayPlaneZ = 0.0f;

    /// Run start: the camera, the trail off, the profile's numbers and the gauge.
    void OnFirstFrame() override;
    /// The gate, then press, hold, release and the idle reset.
    void OnFrame() override;

    /// Adds `ct` to `swipeCount`.
    void SwipeCountUp(int ct);
    /// Adds `ct` seconds to `swipeDuration`; a running swipe keeps the limit it started with.
    void SwipeTimeUp(int ct);
    /// One gauge point: the bar shows the ratio, full from `maxSkillGage` on (no upper bound).
    void SkilLGageUp();
    /// Empties the gauge, its bar and its full look; every skill that fires calls it.
    void SkilLGageReset();
    /// Multislash, when the gauge is full, no Multislash runs and an enemy can be hit: every
    /// attackable enemy freezes, the game slows to 0.1 and, after 1 s of real time, the avatar
    /// marks them nearest first, `skillInterval` apart; each takes 10 × `attackPower`
    /// `skillHitDelay` after its mark. The first impact on a living target ends the slow motion
    /// and the freeze, and the last scheduled impact ends them whatever became of the targets.
    /// A tutorial message blocks it; at tutorial step 4 the press completes the step.
    void SkillOn();

    /// A swipe is in progress.
    bool IsSwiping() const { return isSwiping; }
    /// The cuts of the current or last swipe, kept until the next press.
    const std::vector<HitEntry>& HitOrderList() const { return hitOrderList; }

    /// Distance from p to the segment a–b.
    static float DistancePointToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
    /// Distance from p to the line through l0 along dir (a zero dir measures to l0).
    static float DistancePointToInfiniteLine(engine::Vector2 p, engine::Vector2 l0, engine::Vector2 dir);
    /// The unit vector (cos, sin) of an angle in degrees.
    static engine::Vector2 AngleToDir(float deg);

private:
    // Keyed by the enemy's identity; a destroyed enemy's entry never matches a new object.
    template <class Value>
    using PerEnemy = std::map<std::weak_ptr<const engine::Component>, Value, std::owner_less<>>;
    using Hits = std::shared_ptr<const std::vector<HitEntry>>;

    bool IsBlocked() const;
    /// The frame's pointer steps in order: a press starts a swipe (unless it lands on a UI
    /// control, which then owns the steps up to its release), the held moves are cast, a
    /// release ends the swipe; a finger still down holds it.
    void WalkPointer(const engine::InputState& state);
    void Press(engine::Vector2 p);
    /// Casts a stretch of held moves, each from the last point to the next, when the stretch
    /// is fast enough over the frame; it never reaches past a sheath limit met on the way.
    void Hold(const std::vector<engine::Vector2>& stroke);
    void IdleReset();
    void RegisterCut(const engine::RaycastHit& hit);
    engine::Vector2 GetWorldPos() const;
    engine::Vector2 ToWorld(engine::Vector2 screen) const;
    /// A UI control (a graphic that catches the pointer) lies under the screen point.
    bool IsControlAt(engine::Vector2 screen) const;
    void ToggleAllEnemyMidpoints(bool active);
    bool ShouldRegisterCut(const Enemy* enemy, engine::Vector3 newPoint, engine::Vector3 newDir) const;
    bool IsCriticalHitByMidpoint(const Enemy* enemy, engine::Vector2 segA, engine::Vector2 segB) const;
    bool IsCritical(const Enemy& enemy);
    void StopSwipeLook();
    void EndSwipe();
    void ForceReleaseSwipe();
    /// Hands this swipe's hits, as they stand, to the dash (with a player) and the damage.
    void StartHits();
    void PlaySound(engine::Vector3 position, const char* soundName, float minPitch, float maxPitch,
                   float volume = 1.0f) const;

    engine::Routine Cor_TrailActive();
    engine::Routine Cor_AutoEndSwipe();
    engine::Routine DelayedForceRelease();
    /// The dash over one swipe's hits: from the swipe's start to each hit, 0.1 s of scaled time
    /// apart, then on toward the swipe's end point as it stands by then, so after a forced release
    /// toward where the finger was lifted; hits of destroyed enemies are skipped.
    engine::Routine Cor_MovePlayerAlongHits(Hits hits, engine::Vector3 startPos);
    /// Lands one swipe's hits 0.1 s of scaled time apart, each with its perk extras, sounds and a
    /// gauge point; a fruit living a later life than the hit's takes none of the hit itself.
    engine::Routine Cor_ApplyPendingDamages(Hits hits);
    /// The half-damage ghost sword of one landed hit, 0.2 s of real time later, for the same life.
    engine::Routine Cor_GhostSwordWave(engine::Handle<Enemy> enemy, engine::Vector3 hitPos, float angle, int life);

    /// One marked enemy in the life it was marked in.
    struct SkillTarget {
        engine::Handle<Enemy> enemy;
        int life = 0;
    };
    bool HasSkillTarget() const;
    /// The live target of this life, or null.
    static Enemy* Living(const SkillTarget& target);
    engine::Routine Cor_SkillAutoAttack();
    /// Teleport, sheath, skill wave and sounds on one target, and its impact's start.
    void DoSkillHit(const SkillTarget& target);
    engine::Routine Cor_DelayedSkillImpact(SkillTarget target, engine::Vector3 hitPos, float baseAngle);
    /// Ends a Multislash's slow motion, freeze, dimming, hidden avatar and swipe block.
    void EndSkillState();
    /// Sends a target's skill wave and skill ghost back to their pools.
    void ReturnSkillObjects(const Enemy& enemy);

    float lastInputTime = 0.0f;
    engine::Handle<engine::Camera> mainCam;
    engine::Vector2 lastPos;
    engine::Vector2 currentPos;
    float swipeSpeed = 0.0f;
    bool isSwiping = false;
    int currentSheathCount = 0;
    engine::Vector3 swipeStartWorldPos;
    engine::Vector3 swipeEndWorldPos;
    PerEnemy<float> enemyHitTimes;
    PerEnemy<int> enemyCutCount;
    PerEnemy<float> plannedDamage;
    std::vector<HitEntry> hitOrderList;
    bool forceEnded = false;
    engine::RoutineHandle autoEndCoroutine;
    PerEnemy<engine::Handle<engine::SceneObject>> skillWaveByEnemy;
    PerEnemy<engine::Handle<engine::SceneObject>> skillGhostByEnemy;
    /// Impacts of the last Multislash still to land.
    int pendingSkillImpacts = 0;
    /// The release due at the end of the frame in which the cuts reached `swipeCount`.
    engine::RoutineHandle forceReleaseCoroutine;
    /// The pointer went down on a UI control and has not come up yet: its steps are the control's.
    bool pressOnControl = false;
};

}  // namespace game
