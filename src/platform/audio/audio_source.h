// Sound in a scene. Whether a clip still plays is decided on the engine's clock, with or without a device.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/listed.h"

namespace thicket {

// The file "sounds/<name>.wav".
class AudioClip {
public:
    // Never null, and good for the whole run. A missing or malformed clip is a FatalError.
    static const AudioClip* Load(std::string_view name);

    const std::string& Name() const;
    float Seconds() const;
};

class AudioSource final : public Listed<AudioSource> {
public:
    void Play();  // From the clip's beginning.
    void Stop();
    bool IsPlaying() const;

    const AudioClip* clip = nullptr;
    bool loop = false;
    bool mute = false;
    bool playOnStart = false;
    float volume = 1;
    float pitch = 1;

    // A placed sound fades between these distances from the listener.
    bool isPlaced = false;
    float fullVolumeDistance = 4;
    float silentDistance = 20;
};

// Where placed sounds are heard from.
class AudioListener final : public Listed<AudioListener> {};

}  // namespace thicket
