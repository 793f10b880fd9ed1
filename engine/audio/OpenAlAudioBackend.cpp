/*
 * Lends each play an OpenAL source from a fixed pool and gives each clip one buffer shared by its
 * plays. `Play` takes a source off the free list and `Release` puts it back, reached through
 * `Stop`, `Update` or `Close`. Finished plays hold their source until `Update` or `Stop` runs, so
 * `Update` has to be called regularly. Positions are sent relative to the stored listener, so it
 * should be set before settings are applied.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine {

struct OpenAlAudioBackend::State {
    // Owning the clip here keeps it alive during the play, and with it the buffer attached to the
    // source.
    struct Voice {
        ALuint source;
        std::shared_ptr<const AudioClip> clip;
    };
    // The weak pointer does not prolong the clip's life; it shows when the clip is gone and its
    // buffer can be freed.
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Holds every source generated, for deletion at the end; `freeSources` is the subset no voice
    // uses.
    std::vector<ALuint> sources;
    std::vector<ALuint> freeSources;
    std::unordered_map<PlayId, Voice> voices;
    std::unordered_map<const AudioClip*, Buffer> buffers;
    Vector3 listener;
    PlayId lastId = 0;

    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void Configure(ALuint source, const VoiceSettings& settings) const;
    static bool IsSourcePlaying(ALuint source);
    void Release(std::unordered_map<PlayId, Voice>::iterator voice);
    void FreeBuffersOfGoneClips();
    void Close();
};

// Returns the buffer with the clip's samples, uploading them on first use, or 0 when OpenAL
// refuses. A failure is not remembered, so the next play of the clip tries again.
ALuint OpenAlAudioBackend::State::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    const auto found = buffers.find(clip.get());
    if (found != buffers.end()) {
        // The address may belong to a new clip if the old one is gone; its buffer is stale then.
        if (found->second.clip.lock() == clip) {
            return found->second.buffer;
        }
        // No source still has this buffer attached: its voice would have kept the old clip alive
        // and the address taken.
        alDeleteBuffers(1, &found->second.buffer);
        buffers.erase(found);
    }
    // OpenAL keeps an error until it is read, so an older one is cleared here to keep it from
    // being blamed on the calls below.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    const auto& samples = clip->Samples();
    // The size is in bytes: 22050 stereo frames are 44100 samples, or 88200 bytes.
    alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers.emplace(clip.get(), Buffer{clip, buffer});
    return buffer;
}

void OpenAlAudioBackend::State::Configure(ALuint source, const VoiceSettings& settings) const {
    // Sources sit relative to the listener; blending towards flat pulls them onto it.
    const float blend = std::clamp(settings.spatialBlend, 0.0f, 1.0f);
    // At blend 0.5 a source 10 units away is placed 5 units away, which weakens panning and
    // distance fade together; at 0 it sits on the listener and plays at full gain.
    const Vector3 offset = (settings.position - listener) * blend;
    const Vector3 velocity = settings.velocity * (settings.dopplerLevel * blend);
    // OpenAL rejects a negative gain, so negative volumes become silence.
    alSourcef(source, AL_GAIN, std::max(settings.volume, 0.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.0f));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // The offset already has the listener subtracted. OpenAL's own listener is never moved here
    // and stays at the origin.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // With a reference distance of 0, the linear model gives a gain of 1 - distance / maximum: 125
    // units out of 500 leave 0.75.
    alSourcef(source, AL_REFERENCE_DISTANCE, 0.0f);
    // The lower bound keeps the maximum above the reference distance, as the model divides by
    // their difference.
    alSourcef(source, AL_MAX_DISTANCE, std::max(settings.maxDistance, 0.001f));
    alSource3f(source, AL_POSITION, offset.x, offset.y, offset.z);
    alSource3f(source, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
}

bool OpenAlAudioBackend::State::IsSourcePlaying(ALuint source) {
    // A failed query leaves this value alone, so it reads as ended.
    ALint sourceState = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &sourceState);
    return sourceState == AL_PLAYING;
}

void OpenAlAudioBackend::State::Release(std::unordered_map<PlayId, Voice>::iterator voice) {
    const ALuint source = voice->second.source;
    // The source must be stopped before its buffer can be detached, and a buffer cannot be deleted
    // while attached to a source. Erasing the voice invalidates the iterator passed in.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    freeSources.push_back(source);
    voices.erase(voice);
}

void OpenAlAudioBackend::State::FreeBuffersOfGoneClips() {
    std::erase_if(buffers, [](const auto& entry) {
        if (!entry.second.clip.expired()) {
            return false;
        }
        alDeleteBuffers(1, &entry.second.buffer);
        return true;
    });
}

// Copes with a half-built state, because the constructor calls it before throwing: the destructor
// of an object whose constructor throws does not run.
void OpenAlAudioBackend::State::Close() {
    if (context) {
        // Starts over from `begin()` each time, since `Release` erases the voice it is given.
        for (auto voice = voices.begin(); voice != voices.end(); voice = voices.begin()) {
            Release(voice);
        }
        alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        for (const auto& entry : buffers) {
            alDeleteBuffers(1, &entry.second.buffer);
        }
        // The context is made non-current before it is destroyed, and the device is closed last
        // because closing fails while it still has a context.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) {
        alcCloseDevice(device);
    }
}

OpenAlAudioBackend::OpenAlAudioBackend(const std::string& deviceName, int sourceCount)
    : state(std::make_unique<State>()) {
    state->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!state->device) {
        throw std::runtime_error(deviceName.empty() ? "could not open the default audio device"
                                                    : "could not open the audio device \"" + deviceName + "\"");
    }
    state->context = alcCreateContext(state->device, nullptr);
    if (!state->context || alcMakeContextCurrent(state->context) == ALC_FALSE) {
        state->Close();
        throw std::runtime_error("could not create an audio context");
    }
    // `Configure` picks its distances for this model; OpenAL's default is an inverse-distance
    // curve that would not reach silence at the maximum.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    alGetError();
    // Generates sources singly so that a device with fewer to give still works: if 64 are asked
    // for and the 33rd fails, the pool has 32.
    for (int i = 0; i < sourceCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            break;
        }
        state->sources.push_back(source);
    }
    if (state->sources.empty()) {
        state->Close();
        throw std::runtime_error("the audio device gives no sources");
    }
    state->freeSources = state->sources;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    state->Close();
}

PlayId OpenAlAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip || state->freeSources.empty()) {
        return 0;
    }
    // The buffer is obtained before a source is taken, so a failed upload leaves the pool as it
    // was.
    const ALuint buffer = state->BufferFor(clip);
    if (buffer == 0) {
        return 0;
    }
    const ALuint source = state->freeSources.back();
    state->freeSources.pop_back();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Configured before starting, so the first sound heard already has the right gain and place.
    state->Configure(source, settings);
    alSourcePlay(source);
    // Counting up first makes the first id 1, leaving 0 to mean no play.
    state->voices.emplace(++state->lastId, State::Voice{source, clip});
    return state->lastId;
}

void OpenAlAudioBackend::Apply(PlayId play, const VoiceSettings& settings) {
    const auto found = state->voices.find(play);
    if (found == state->voices.end()) {
        return;
    }
    state->Configure(found->second.source, settings);
}

void OpenAlAudioBackend::Stop(PlayId play) {
    const auto found = state->voices.find(play);
    if (found == state->voices.end()) {
        return;
    }
    state->Release(found);
}

bool OpenAlAudioBackend::IsPlaying(PlayId play) const {
    const auto found = state->voices.find(play);
    return found != state->voices.end() && State::IsSourcePlaying(found->second.source);
}

void OpenAlAudioBackend::SetListener(const Vector3& position) {
    // Only stored; running plays shift when their settings are next applied.
    state->listener = position;
}

void OpenAlAudioBackend::Update(double) {
    for (auto voice = state->voices.begin(); voice != state->voices.end();) {
        // Fetched first because `Release` erases the current element; other iterators of the map
        // stay valid.
        const auto next = std::next(voice);
        if (!State::IsSourcePlaying(voice->second.source)) {
            state->Release(voice);
        }
        voice = next;
    }
    // Runs after the loop, since releasing a voice may drop the last reference to its clip; the
    // buffer is then detached and can go in the same call.
    state->FreeBuffersOfGoneClips();
}

}  // namespace engine
