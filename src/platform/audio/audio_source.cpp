/*
 * Turns clip length, pitch and the engine's clock into an end time when playback starts, and
 * answers later questions from that. Stereo levels are worked out afresh from the newest running
 * listener at the back of the list.
 */
#include "platform/audio/audio_source.h"

#include "platform/services/time.h"

namespace thicket {
namespace {

constexpr float kWidestPan = 0.6f;  // What the far ear loses at most.
constexpr float kWidestPanDistance = 10;

struct PlayCount {
    std::int64_t count = 0;
};

}  // namespace

void AudioSource::Play() {
    if (clip == nullptr || pitch <= 0 || !IsRunning()) return;
    // Counting up before the store makes the first number 1, since 0 means stopped.
    _playNumber = ++PerRun<PlayCount>().count;
    _endTime = Time::Now() + clip->Seconds() / pitch;
}

bool AudioSource::IsPlaying() const {
    return _playNumber != 0 && (loop || Time::Now() < _endTime);
}

StereoLevels AudioSource::Levels() const {
    const float level = mute ? 0 : Clamp01(volume);
    const auto& listeners = AudioListener::AllRunning();
    if (!isPlaced || listeners.empty()) return {level, level};

    const Vector3 offset = Position() - listeners.back()->Position();
    const float nearness = 1 - InverseLerp(fullVolumeDistance, silentDistance, Length(offset));
    const float heard = level * nearness * nearness;
    const float side = offset.x / kWidestPanDistance;
    // With the default distances at level 1, a source 2 to the right has side 0.2: left gets 0.88,
    // right 1.
    return {heard * (1 - kWidestPan * Clamp01(side)), heard * (1 - kWidestPan * Clamp01(-side))};
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    Listed::OnDisable();
    Stop();
}

}  // namespace thicket
