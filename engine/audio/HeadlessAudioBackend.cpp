/*
 * Simulates playback by arithmetic: each voice stores how far into its clip it was at a known
 * time, and its end follows from that. The clock moves only in `Update`, so queries between two
 * updates agree with each other.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include <cmath>
#include <limits>

namespace engine {

PlayId HeadlessAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip) {
        return 0;
    }
    voices.emplace(++lastId, Voice{clip, now, 0.0, settings.pitch, settings.loop});
    return lastId;
}

void HeadlessAudioBackend::Apply(PlayId play, const VoiceSettings& settings) {
    const auto found = voices.find(play);
    if (found == voices.end() || now >= EndTime(found->second)) {
        return;
    }
    Voice& voice = found->second;
    if (voice.pitch > 0.0f) {
        // Time since the anchor is counted at the old pitch before the new one replaces it. A
        // 4-second clip played for 1 second and then set to pitch 2 ends (4 - 1) / 2 = 1.5 seconds
        // later.
        voice.anchorPosition += (now - voice.anchorTime) * voice.pitch;
    }
    if (voice.loop) {
        // Wraps whole rounds away, so a play whose loop is switched off ends after the rest of its
        // current round: 5 seconds into a 2-second clip becomes position 1.
        voice.anchorPosition = std::fmod(voice.anchorPosition, static_cast<double>(voice.clip->Length()));
    }
    voice.anchorTime = now;
    voice.pitch = settings.pitch;
    voice.loop = settings.loop;
}

void HeadlessAudioBackend::Stop(PlayId play) {
    voices.erase(play);
}

bool HeadlessAudioBackend::IsPlaying(PlayId play) const {
    const auto found = voices.find(play);
    return found != voices.end() && now < EndTime(found->second);
}

void HeadlessAudioBackend::SetListener(const Vector3&) {}

void HeadlessAudioBackend::Update(double realTime) {
    now = realTime;
    std::erase_if(voices, [this](const auto& entry) { return now >= EndTime(entry.second); });
}

double HeadlessAudioBackend::EndTime(const Voice& voice) const {
    if (voice.loop || voice.pitch <= 0.0f) {
        // Infinity makes the comparisons with `now` read as not ended, and returning here keeps a
        // zero pitch out of the division.
        return std::numeric_limits<double>::infinity();
    }
    return voice.anchorTime + (voice.clip->Length() - voice.anchorPosition) / voice.pitch;
}

}  // namespace engine
