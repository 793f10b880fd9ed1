#pragma once

#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Vector3.h"

namespace engine {

class AudioListener;
class AudioSource;
class World;

/// The world's audio: owns the backend, tells it the real time at the start of every frame (so
/// a play that has ended reads as ended in that frame's callbacks), and after every frame moves
/// each playing source to its object's position and the backend's listener to the first enabled
/// listener (the origin when there is none).
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);

    /// The world's audio system; a world without one gets a headless one.
    static AudioSystem& In(World& world);

    IAudioBackend& Backend() const { return *backend; }

    /// Sources and listeners register while enabled; a source leaves in constant time.
    void Register(AudioSource& source);
    void Unregister(const AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(const AudioListener& listener);

    void BeginFrame() override;
    void EndFrame() override;

private:
    struct FollowedSource {
        AudioSource* source;
        Vector3 lastPosition;
    };

    std::unique_ptr<IAudioBackend> backend;
    std::vector<FollowedSource> sources;
    std::vector<AudioListener*> listeners;
};

}  // namespace engine
