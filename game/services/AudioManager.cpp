/*
 * Plays named sounds on pooled voices within limits on repeats, voices per name and voices in
 * total. PlaySound adds a voice to `active` and raises its name's count; OnReturned undoes both,
 * so the two records have to change together. When the total is reached, TryStealOne stops the
 * quietest voice to make room. The slider feeds OnVolumeChanged, which passes the master volume to
 * the live voices.
 */
#include "game/services/AudioManager.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/services/AudioObject.h"
#include "game/services/ObjectPool.h"
#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<AudioManager> AudioManager::instance;

AudioManager::AudioManager() {
    // The reserved sizes only spare early reallocations; they do not limit the number of voices.
    active.reserve(128);
    perClipCount.reserve(64);
    lastPlayTime.reserve(64);
}

void AudioManager::OnCreate() {
    // An instance that does not win the claim stops here, with no sounds loaded and no slider
    // listener.
    if (!Singleton::ClaimPersistent(instance, *this)) {
        return;
    }
    soundDict.reserve(soundDataList.size());
    for (const SoundData& row : soundDataList) {
        // emplace keeps the existing entry, so the first clip listed under a name wins and later
        // ones are only reported.
        if (!soundDict.emplace(row.name, row.clip).second) {
            engine::Log::Warning("중복된 사운드 이름: " + row.name);
        }
    }
    if (engine::Slider* slider = volumeSlider.Get()) {
        // Set before the listener is added, so this first value does not come back through
        // OnVolumeChanged.
        slider->SetValue(masterVolume);
        // Captures a handle instead of `this`, so a slider that outlives the manager finds null
        // and does nothing.
        slider->onValueChanged.AddListener([self = engine::Handle<AudioManager>(this)](float value) {
            if (AudioManager* manager = self.Get()) {
                manager->OnVolumeChanged(value);
            }
        });
    }
}

void AudioManager::PlaySound(engine::Vector3 position, const std::string& soundName, float pitch, float volume,
                             engine::SceneObject* follower, int priority) {
    const auto found = soundDict.find(soundName);
    if (found == soundDict.end() || !found->second) {
        engine::Log::Warning("사운드 '" + soundName + "' 없음!");
        return;
    }
    const float now = engine::Time::RealTime();
    // With a cooldown of 0.5, a sound started at 10.0 is dropped at 10.25 and accepted at 10.5.
    // Zero or less turns the check off.
    if (sameClipCooldown > 0.0f) {
        const auto last = lastPlayTime.find(soundName);
        if (last != lastPlayTime.end() && now - last->second < sameClipCooldown) {
            return;
        }
    }
    // Uses find rather than operator[], which would leave a zero entry behind for a sound that is
    // then refused.
    const auto counted = perClipCount.find(soundName);
    const int playing = counted != perClipCount.end() ? counted->second : 0;
    if (maxVoicesPerClip > 0 && playing >= maxVoicesPerClip) {
        return;
    }
    // Comes after the cooldown and per-name checks, so no voice is stopped for a sound those would
    // refuse.
    if (maxRealVoices > 0 && static_cast<int>(active.size()) >= maxRealVoices && !TryStealOne(position)) {
        return;
    }
    const engine::Vector3 place{position.x, position.y, -5.0f};
    engine::SceneObject* spawned = ObjectPool::SpawnFromPool("AudioObject", place);
    if (spawned == nullptr) {
        engine::Log::Warning("AudioObject 풀에서 오브젝트를 꺼내지 못했어요. 풀 등록 확인!");
        return;
    }
    AudioObject* voice = spawned->GetComponent<AudioObject>();
    if (voice == nullptr) {
        voice = spawned->AddComponent<AudioObject>();
    }
    voice->owner = this;
    // OnReturned looks up the count by this name, so it has to match the key raised below.
    voice->soundName = soundName;
    spawned->GetTransform().SetPosition(place);
    if (auto* source = spawned->GetComponent<engine::AudioSource>()) {
        source->priority = engine::MathUtil::Clamp(priority, 0, 256);
    }
    voice->Init(found->second, pitch, volume, follower);
    // OnVolumeChanged reaches only voices already in `active`, so a new one must be given the
    // current volume here.
    voice->ApplyMasterVolume(masterVolume);
    active.emplace_back(voice);
    // Counted after the steal: a stolen voice of this key has already lowered the count.
    ++perClipCount[soundName];
    // Recorded only for sounds that really start; refused requests do not prolong the cooldown.
    lastPlayTime[soundName] = now;
}

bool AudioManager::TryStealOne(engine::Vector3 /*newSoundPos*/) {
    if (active.empty()) {
        return false;
    }
    const auto* listener = GetWorld().FindObjectOfType<engine::AudioListener>();
    // Without a listener, loudness is estimated from the origin.
    const engine::Vector3 listenerPos = listener != nullptr ? listener->GetTransform().Position() : engine::Vector3{};
    AudioObject* quietest = nullptr;
    float lowest = std::numeric_limits<float>::max();
    // Runs from the newest entry with a strict comparison, so the newest wins a tie: loudness 0.5,
    // 0.2, 0.2 picks the third voice.
    for (auto it = active.rbegin(); it != active.rend(); ++it) {
        AudioObject* voice = it->Get();
        if (voice == nullptr || !voice->IsPlaying()) {
            continue;
        }
        const float loudness = voice->EstimateLoudnessAt(listenerPos, use3D);
        if (loudness < lowest) {
            lowest = loudness;
            quietest = voice;
        }
    }
    if (quietest == nullptr) {
        return false;
    }
    // Called only after the loop, because returning a voice can erase it from `active` and
    // invalidate the iterators.
    quietest->StopAndReturn();
    return true;
}

void AudioManager::OnReturned(AudioObject& obj) {
    if (obj.IsDestroyed()) {
        return;
    }
    const auto entry = std::find(active.begin(), active.end(), &obj);
    if (entry != active.end()) {
        active.erase(entry);
    }
    const auto counted = perClipCount.find(obj.soundName);
    if (counted == perClipCount.end()) {
        return;
    }
    // Dropping the entry at zero keeps the map to names that still have voices; PlaySound reads a
    // missing name as 0.
    if (--counted->second <= 0) {
        perClipCount.erase(counted);
    }
}

void AudioManager::OnVolumeChanged(float value) {
    masterVolume = value;
    for (const auto& voice : active) {
        if (AudioObject* live = voice.Get()) {
            live->ApplyMasterVolume(masterVolume);
        }
    }
}

}  // namespace game
