/*
 * Builds the sound controller's object for a scene: a music player as its child, a recipe for
 * effect players, and the loaded clips. Music and effects share BuildPlayer, and effects then get
 * a place and a range.
 */
#include "content/sound_service.h"

#include "core/global.h"
#include "core/sound_controller.h"

namespace thicket {
namespace {

constexpr std::array kClips{
    Global::SOUND_BGM_HOME,       Global::SOUND_BGM_GAME,
    Global::SOUND_SFX_SHOOT_BOLT, Global::SOUND_SFX_SHOOT_AXEDAGGER,
    Global::SOUND_SFX_MAIN_HIT,   Global::SOUND_SFX_GRENADE_BOMB,
};

AudioPlayer& BuildPlayer(SceneObject& object) {
    object.Add<AudioSource>();
    return object.Add<AudioPlayer>();
}

// A fight just beyond the screen's edge is still faintly heard.
AudioPlayer& BuildEffectPlayer(SceneObject& object) {
    AudioPlayer& player = BuildPlayer(object);
    // Relies on BuildPlayer having put the source on this same object.
    AudioSource& source = object.Get<AudioSource>();
    source.isPlaced = true;
    // Full volume up to 3 units away, silence from 24 on.
    source.fullVolumeDistance = 3;
    source.silentDistance = 24;
    return player;
}

}  // namespace

void AddSoundService(SceneObject& scene) {
    scene.BuildChild("SoundController", [](SceneObject& object) {
        auto& sound = object.Add<SoundController>();
        sound._bgmPlayer = &BuildPlayer(object.AddChild("BGMPlayer"));
        // A name and a builder, not a player: no effect player is made at this point.
        sound._defaultPlayer = {"SFXPlayer", BuildEffectPlayer};
        for (const std::string_view name : kClips) sound._audioClipList.push_back(AudioClip::Load(name));
    });
}

}  // namespace thicket
