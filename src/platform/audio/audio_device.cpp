/*
 * Hands each newly played source to the mixer once, told apart by its play number, after the mixer
 * has followed the sources it already has.
 */
#include "platform/audio/audio_device.h"

#include <algorithm>

#include "platform/audio/audio_mixer.h"
#include "platform/fault.h"
#include "platform/services/log.h"

namespace thicket {

// Defined here because the header knows AudioMixer by name only.
AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

void AudioDevice::Update() {
    if (_mixer) _mixer->FollowSources();

    // Comparing with the number from before the loop lets new sources come in whatever order.
    const std::int64_t newestHeard = _newestPlayNumber;
    for (AudioSource* source : AudioSource::AllRunning()) {
        if (source->PlayNumber() <= newestHeard) continue;
        _newestPlayNumber = std::max(_newestPlayNumber, source->PlayNumber());
        if (!std::exchange(_hasTriedToOpen, true)) Open();
        if (_mixer) RunGuarded([&] { _mixer->Start(*source); });
    }
}

void AudioDevice::Open() {
    try {
        _mixer = std::make_unique<AudioMixer>();
    } catch (const std::runtime_error& error) {
        Log::Info("Playing without sound: {}", error.what());
    }
}

}  // namespace thicket
