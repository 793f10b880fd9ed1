/*
 * Runs one pooled voice from start to report. Init loads the source and starts it; OnFrame then
 * tracks the target and polls the source, and goes to SafeReturn once the target is gone or the
 * source is silent. The return path and OnDisable both end in ReportBack, which gives up the owner
 * handle, so whichever comes second reports nothing.
 */
#include "game/services/AudioObject.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/MathUtil.h"
#include "game/services/AudioManager.h"
#include "game/services/ObjectPool.h"

namespace game {

void AudioObject::OnCreate() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) {
        return;
    }
    audioSource->playOnAwake = false;
    audioSource->loop = false;
    audioSource->spatialBlend = 0.0f;
    audioSource->dopplerLevel = 0.0f;
    audioSource->priority = 128;
}

void AudioObject::Init(std::shared_ptr<const engine::AudioClip> playClip, float playPitch, float playVolume,
                       engine::SceneObject* follower) {
    clip = std::move(playClip);
    pitch = playPitch;
    volume = playVolume;
    follow = follower;
    audioSource->clip = clip;
    audioSource->pitch = pitch;
    audioSource->volume = volume;
    audioSource->Play();
    isFollowing = follower != nullptr;
}

bool AudioObject::IsPlaying() const { return audioSource && audioSource->IsPlaying(); }

float AudioObject::EstimateLoudnessAt(engine::Vector3 listenerPos, bool is3D) const {
    if (!audioSource) {
        return 0.0f;
    }
    if (!is3D) {
        return audioSource->volume;
    }
    const float distance = engine::Vector3::Distance(GetTransform().Position(), listenerPos);
    // A maxDistance of 0 or less fades over 50 units instead: volume 0.8 at distance 25 gives 0.8
    // × (1 − 0.5) = 0.4, and from 50 units on 0.
    const float range = audioSource->maxDistance > 0.0f ? audioSource->maxDistance : 50.0f;
    return audioSource->volume * (1.0f - engine::MathUtil::Clamp01(distance / range));
}

void AudioObject::StopAndReturn() {
    if (IsPlaying()) {
        audioSource->Stop();
    }
    SafeReturn();
}

// Scales the stored caller's volume, not the source's current one, so repeated changes don't
// compound: 0.5 at master 0.5 gives 0.25, and back at master 1 gives 0.5.
void AudioObject::ApplyMasterVolume(float master) {
    if (audioSource) {
        audioSource->volume = volume * master;
    }
}

void AudioObject::OnFrame() {
    // The flag tells a voice that never had a target from one whose target has since gone; the
    // handle is null in both cases.
    if (isFollowing) {
        engine::SceneObject* target = follow.Get();
        if (target == nullptr) {
            SafeReturn();
            return;
        }
        const engine::Vector3 at = target->GetTransform().Position();
        GetTransform().SetPosition({at.x, at.y, zOffset});
    }
    if (!IsPlaying()) {
        SafeReturn();
    }
}

void AudioObject::OnDisable() { ReportBack(); }

void AudioObject::SafeReturn() {
    ReportBack();
    ObjectPool::ReturnToPool("AudioObject", GetObject());
}

void AudioObject::ReportBack() {
    AudioManager* manager = owner.Get();
    // Cleared before the call, so a report that comes in again while the manager is handling this
    // one finds no owner.
    owner.Reset();
    if (manager != nullptr) {
        manager->OnReturned(*this);
    }
}

}  // namespace game
