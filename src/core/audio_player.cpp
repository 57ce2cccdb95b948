/*
 * Finds the AudioSource on its own object at creation; the other methods use that pointer, so
 * creation must come first.
 */
#include "core/audio_player.h"

#include "platform/scene/scene_object.h"

namespace thicket {

// Leaves the clip as it is.
void AudioPlayer::Init() {
    _player->volume = 1;
    _player->pitch = 1;
    _player->playOnStart = false;
    _player->mute = false;
    _player->loop = false;
}

void AudioPlayer::OnCreate() {
    _player = &Object().Get<AudioSource>();
}

}  // namespace thicket
