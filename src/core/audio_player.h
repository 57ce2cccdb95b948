// One voice of the sound service: the sound source on the same object.
#pragma once

#include "platform/audio/audio_source.h"

namespace thicket {

class AudioPlayer final : public Component {
public:
    // Full volume and plain pitch; not muted, looped or played on start.
    void Init();

    void Play() { _player->Play(); }
    void Stop() { _player->Stop(); }
    bool IsPlaying() const { return _player->IsPlaying(); }

    const AudioClip* Clip() const { return _player->clip; }
    bool Loop() const { return _player->loop; }
    bool Mute() const { return _player->mute; }
    float Volume() const { return _player->volume; }
    bool PlayOnStart() const { return _player->playOnStart; }
    void SetClip(const AudioClip* clip) { _player->clip = clip; }
    void SetLoop(bool loop) { _player->loop = loop; }
    void SetMute(bool mute) { _player->mute = mute; }
    void SetVolume(float volume) { _player->volume = Clamp01(volume); }
    void SetPlayOnStart(bool playOnStart) { _player->playOnStart = playOnStart; }

private:
    void OnCreate() override;

    AudioSource* _player = nullptr;
};

}  // namespace thicket
