// Plays the music and the sound effects by name. The loading scene holds it; without it the game is silent.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio_player.h"
#include "core/singleton.h"
#include "platform/scene/template.h"

namespace thicket {

class SoundController final : public ObjectSingleton<SoundController> {
public:
    // An effect that is heard from a place in the world. Does nothing when there is no sound service.
    static void PlaySFXAt(std::string_view name, Vector3 position);

    // Both log an unknown name and give null.
    AudioPlayer* PlayBGM(std::string_view name, bool loop);
    AudioPlayer* PlaySFXSound(std::string_view name);
    void StopBGM();

    // Applies the two switches of the options at once, also to what is playing.
    void SetMuteFromData();

    float BGMVolume() const { return _bgmVolume; }
    float SFXVolume() const { return _sfxVolume; }
    bool BGMMute() const { return _bgmMute; }
    bool SFXMute() const { return _sfxMute; }
    void SetBGMVolume(float volume);
    void SetSFXVolume(float volume);
    void SetBGMMute(bool mute);
    void SetSFXMute(bool mute);

    // Set by the scene.
    AudioPlayer* _bgmPlayer = nullptr;
    Template<AudioPlayer> _defaultPlayer;
    std::vector<const AudioClip*> _audioClipList;

private:
    void OnCreate() override;
    void OnStart() override;
    const AudioClip* FindClip(std::string_view name) const;
    AudioPlayer& GetUnusedSFXPlayer();

    std::map<std::string, const AudioClip*, std::less<>> _audioClipStorage;
    std::vector<AudioPlayer*> _sfxPlayerList;
    float _bgmVolume = 1;
    float _sfxVolume = 1;
    bool _bgmMute = false;
    bool _sfxMute = false;
};

}  // namespace thicket
