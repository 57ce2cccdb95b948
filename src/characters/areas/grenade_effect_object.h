// The pooled area that a grenade leaves where it bursts.
#pragma once

#include <vector>

#include "characters/weapons/damage_object.h"
#include "core/enums.h"
#include "data/ingame_character_data.h"
#include "platform/scene/template.h"

namespace thicket {

class Character;
class Particle;

class GrenadeEffectObject : public DamageObject {
public:
    void SetArgs(int shooterIdx, const WP2Args& args);
    virtual void Enable();  // Once it stands in its place.
    virtual void Disable();

    bool isUsed = false;

    // Set by the template.
    Template<Particle> _effectParticle;
    SceneObject* _effectRangeRenderer = nullptr;
    BuffType _debuffType1 = BuffType::NONE;
    EffectCTType _effectCTType = EffectCTType::NONE;

protected:
    virtual void SetEffectRangeCircle();
    virtual void PlayEffect() {}
    virtual void Bomb() {}
    virtual void PlayAuraWave() {}

    float Radius() const { return _args.effectRange / 2; }
    float EffectScale() const;               // Of a look that was made for the default range.
    std::vector<Character*> Search() const;  // Those within the radius whom the thrower may hurt.
    Particle& PlaceEffectParticle(Vector3 offset, Vector3 scale) const;

    WP2Args _args;
};

}  // namespace thicket
