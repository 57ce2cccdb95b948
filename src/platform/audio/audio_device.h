// The loudspeakers. They only follow the running sound sources, so the game is the same without them.
#pragma once

#include <cstdint>
#include <memory>

namespace thicket {

class AudioMixer;

// Serves one engine, and may be made before it or end after it.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    // Call after each frame. The device is opened for the first sound; when that fails, the game stays
    // silent.
    void Update();

private:
    void Open();

    std::unique_ptr<AudioMixer> _mixer;
    std::int64_t _newestPlayNumber = 0;
    bool _hasTriedToOpen = false;
};

}  // namespace thicket
