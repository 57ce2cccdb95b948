// An area that acts once, as it is placed, and stays only while its particle plays.
#pragma once

#include "characters/areas/grenade_effect_object.h"

namespace thicket {

class InstantEffectObject : public GrenadeEffectObject {
public:
    void Enable() override;

protected:
    void Bomb() override;
    void PlayEffect() override;

    void PlayEffectAndEnd(Vector3 offset, Vector3 scale);
};

}  // namespace thicket
