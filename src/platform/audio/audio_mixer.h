// An open sound device with a channel for each sounding source. Private to this folder.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/audio_source.h"

namespace thicket {

class AudioMixer {
public:
    AudioMixer();  // Throws when there is no device.
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void Start(AudioSource& source);

    // Ends the channels whose sources have been stopped, and gives the others their present levels.
    void FollowSources();

private:
    struct Voice {
        bool IsStillWanted() const { return source && source->PlayNumber() == playNumber; }

        Ref<AudioSource> source;
        std::int64_t playNumber = 0;
    };

    struct Samples {
        std::vector<Uint8> bytes;
        Mix_Chunk chunk{};
    };

    static void Limit(void* mixer, Uint8* stream, int byteCount);
    Mix_Chunk& ChunkOf(const AudioClip& clip, float pitch);
    int FreeChannel();
    bool ShouldStream(const AudioSource& source) const;
    void StartStream(AudioSource& source);

    std::vector<Voice> _voices;  // By channel.
    Voice _streamVoice;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _stream{nullptr, Mix_FreeMusic};
    std::map<std::pair<const AudioClip*, float>, Samples> _samples;
    float _limiterGain = 1;  // Belongs to the device's thread.
};

}  // namespace thicket
