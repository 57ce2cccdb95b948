// A straight projectile whose hit sound is not moved to where it hits.
#pragma once

#include "characters/weapons/direct_bullet.h"
#include "core/global.h"
#include "core/sound_controller.h"

namespace thicket {

class Dagger final : public DirectBullet {
private:
    void PlayHitSound(Vector3 /*pos*/) override {
        if (const auto sound = SoundController::Instance()) sound->PlaySFXSound(Global::SOUND_SFX_MAIN_HIT);
    }
};

}  // namespace thicket
