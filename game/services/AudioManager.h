#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "game/services/SoundData.h"

namespace engine {
class Slider;
}

namespace game {

class AudioObject;

/// Plays every sound of the game by its key in the sound table, on voices from the pool
/// "AudioObject". Three limits keep bursts in check, all silent when they drop a sound: a
/// same-key cooldown in real seconds (so also while time stands still), a per-key voice limit
/// that never steals, and an overall limit that stops the quietest playing voice (on ties the
/// most recently started one). Kept across scene loads; the first one created wins.
class AudioManager : public engine::Component {
public:
    static engine::StrongHandle<AudioManager> instance;

    /// The sound table, in table order; the first row of a duplicated key wins.
    std::vector<SoundData> soundDataList;
    /// Master volume control; optional. Bound at creation, starting at the master volume 1.
    engine::Handle<engine::Slider> volumeSlider;
    /// Voices overall; 0 or less switches the limit off.
    int maxRealVoices = 32;
    /// Voices per key; 0 or less switches the limit off.
    int maxVoicesPerClip = 4;
    /// Minimum real seconds between two plays of one key; 0 or less switches it off.
    float sameClipCooldown = 0.03f;
    /// Estimate loudness with distance to the listener when choosing a voice to steal.
    bool use3D = false;

    AudioManager();

    /// Plays `soundName` at (position x, y, −5) with `pitch` and `volume` × the master volume;
    /// `priority` is clamped to 0..256. Missing keys log a warning; drops by the limits are silent.
    void PlaySound(engine::Vector3 position, const std::string& soundName, float pitch, float volume,
                   engine::SceneObject* follower, int priority);
    /// A voice's report that it has stopped; lowers the counts it held.
    void OnReturned(AudioObject& obj);

    void OnCreate() override;

private:
    void OnVolumeChanged(float value);
    bool TryStealOne(engine::Vector3 newSoundPos);

    std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> soundDict;
    float masterVolume = 1.0f;
    std::vector<engine::Handle<AudioObject>> active;
    std::unordered_map<std::string, int> perClipCount;
    std::unordered_map<std::string, float> lastPlayTime;
};

}  // namespace game
