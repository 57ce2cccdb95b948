/*
 * Finds clips by name and plays them, music on one fixed player and effects on a pool that grows
 * on demand. Creation indexes the scene's clips and then publishes the service; the start step
 * applies full volume and the saved mute switches. Volumes and mutes are remembered here and given
 * to a player at every start, so a new copy matches the rest.
 */
#include "core/sound_controller.h"

#include <algorithm>

#include "data/data_controller.h"
#include "platform/services/log.h"

namespace thicket {

void SoundController::PlaySFXAt(std::string_view name, Vector3 position) {
    if (!Instance()) return;
    if (AudioPlayer* player = Instance()->PlaySFXSound(name)) player->SetPosition(position);
}

AudioPlayer* SoundController::PlayBGM(std::string_view name, bool loop) {
    const AudioClip* clip = FindClip(name);
    // An unknown name leaves the current music playing.
    if (clip == nullptr) return nullptr;
    _bgmPlayer->SetClip(clip);
    _bgmPlayer->SetVolume(_bgmVolume);
    _bgmPlayer->SetLoop(loop);
    _bgmPlayer->SetMute(_bgmMute);
    _bgmPlayer->Play();
    return _bgmPlayer;
}

AudioPlayer* SoundController::PlaySFXSound(std::string_view name) {
    const AudioClip* clip = FindClip(name);
    if (clip == nullptr) return nullptr;
    AudioPlayer& player = GetUnusedSFXPlayer();
    player.SetClip(clip);
    player.SetVolume(_sfxVolume);
    player.SetMute(_sfxMute);
    player.Play();
    // The pool hands the player out again once it falls silent, so the pointer stands for this
    // effect only while it plays.
    return &player;
}

void SoundController::StopBGM() {
    _bgmPlayer->Stop();
}

void SoundController::SetMuteFromData() {
    const OptionData& option = DataController::Instance().Option();
    SetBGMMute(option.BGMMute);
    SetSFXMute(option.SFXMute);
}

void SoundController::SetBGMVolume(float volume) {
    _bgmVolume = Clamp01(volume);
    _bgmPlayer->SetVolume(_bgmVolume);
}

void SoundController::SetSFXVolume(float volume) {
    _sfxVolume = Clamp01(volume);
    // Reaches idle players too; those made later get the stored value when they start.
    for (AudioPlayer* player : _sfxPlayerList) player->SetVolume(_sfxVolume);
}

void SoundController::SetBGMMute(bool mute) {
    _bgmMute = mute;
    _bgmPlayer->SetMute(mute);
}

void SoundController::SetSFXMute(bool mute) {
    _sfxMute = mute;
    for (AudioPlayer* player : _sfxPlayerList) player->SetMute(mute);
}

void SoundController::OnCreate() {
    for (const AudioClip* clip : _audioClipList) {
        // On a repeated name the first clip stays and the later one is only logged.
        const bool isNew = _audioClipStorage.emplace(clip->Name(), clip).second;
        if (!isNew) Log::Error("ERROR : Already exist filename : {}", clip->Name());
    }
    // Comes last, so that whoever finds the service also finds its clips.
    Instancing();
}

void SoundController::OnStart() {
    SetBGMVolume(1);
    SetSFXVolume(1);
    SetMuteFromData();
}

const AudioClip* SoundController::FindClip(std::string_view name) const {
    if (const auto found = _audioClipStorage.find(name); found != _audioClipStorage.end()) {
        return found->second;
    }
    Log::Error("ERROR : Invalid filename : {}", name);
    return nullptr;
}

// Nothing reserves the result: it counts as unused until it plays, so the caller must start it
// before asking again.
AudioPlayer& SoundController::GetUnusedSFXPlayer() {
    const auto unused = std::ranges::find_if_not(_sfxPlayerList, &AudioPlayer::IsPlaying);
    if (unused != _sfxPlayerList.end()) return **unused;

    AudioPlayer& player = _defaultPlayer.Copy(Object());
    // Numbered by the pool's size before it joins: with three players busy, the fourth becomes
    // "SFXPlayer3".
    player.Object().SetName(Format("SFXPlayer{}", _sfxPlayerList.size()));
    player.Init();
    _sfxPlayerList.push_back(&player);
    return player;
}

}  // namespace thicket
