// Sound in a scene. Whether a clip still plays is decided on the engine's clock, with or without a device.
#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/scene/listed.h"

namespace thicket {

// How much of a sound reaches each ear, from 0 to 1.
struct StereoLevels {
    float left = 0;
    float right = 0;
};

class AudioSource final : public Listed<AudioSource> {
public:
    void Play();  // From the clip's beginning. Deactivating the object stops it.
    void Stop() { _playNumber = 0; }
    bool IsPlaying() const;

    // For a device: each Play of a run has a higher number than the one before, and Stop makes it 0.
    std::int64_t PlayNumber() const { return _playNumber; }
    StereoLevels Levels() const;

    const AudioClip* clip = nullptr;
    bool loop = false;
    bool mute = false;
    bool playOnStart = false;
    float volume = 1;
    float pitch = 1;  // A factor on the speed, read by Play.

    // A placed sound fades between these distances from the listener.
    bool isPlaced = false;
    float fullVolumeDistance = 4;
    float silentDistance = 20;

private:
    void OnStart() override;
    void OnDisable() override;

    std::int64_t _playNumber = 0;
    double _endTime = 0;
};

// Where placed sounds are heard from. Left and right are the world's, however the listener is turned.
class AudioListener final : public Listed<AudioListener> {};

}  // namespace thicket
