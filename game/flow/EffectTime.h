#pragma once

namespace game {

/// The time scale and fixed physics step while the clear and game-over camera effects run.
///
/// Effects may overlap (the last enemy of a stage reaching the ground starts the game-over
/// effect and, at the end of the same frame, the clear effect inside the first one's hit stop).
/// The first effect to begin remembers the time scale and fixed step it finds; effects that
/// begin while another runs nest inside it and never remember the hit-stop or slow-motion
/// values. When the last running effect ends, both go back to what the first one found, so no
/// effect ever leaves a stale scale or a fraction of the fixed step behind.
class EffectTime {
public:
    /// An effect begins: the first one remembers the present time scale and fixed step.
    void Begin();
    /// Slow motion: time scale `slowScale`, fixed step the remembered one × `slowScale`.
    void Slow(float slowScale);
    /// Hit stop: time scale 0, fixed step the remembered one × `slowScale` × 0.0001.
    void HitStop(float slowScale);
    /// An effect ends; after the last one the remembered time scale and fixed step return.
    void End();
    /// The owner goes away with effects still running: the remembered values return at once.
    void Abandon();
    /// True while at least one effect runs.
    bool IsRunning() const { return running > 0; }

private:
    int running = 0;
    float outerTimeScale = 1.0f;
    float outerFixedStep = 0.02f;
};

}  // namespace game
