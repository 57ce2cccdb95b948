// A pooled projectile: it carries a weapon's values, hurts the fighters it touches and ends at its range.
#pragma once

#include <array>

#include "characters/weapons/damage_object.h"
#include "characters/weapons/flight_curve.h"
#include "data/ingame_character_data.h"
#include "platform/scene/template.h"

namespace thicket {

class Character;
class Particle;

class DefaultBullet : public DamageObject {
public:
    virtual void SetBullet(int shooterIdx, Vector3 targetPos, const WP1Args& args);
    virtual void SetBullet(int /*shooterIdx*/, const FlightCurve& /*points*/, const WP2Args& /*args*/) {}
    virtual void Shoot() {}
    virtual void Enable();
    virtual void Disable();

    float Width() const { return _width * Object().LocalScale().x; }

    bool isUsed = false;  // In flight.
    bool isGrenade = false;
    bool mustCritical = false;  // Until the next set-up.
    float dotDamage = 0;
    float _speed = 0;

    // Set by the template.
    SceneObject* headObject = nullptr;  // Ahead on the line of flight, for the enemies to judge it by.
    Collider* _collider = nullptr;
    Template<Particle> _hitEffect;
    float _width = 0;

protected:
    void OnTriggerEnter(Collider& other) override;

    virtual void CheckMoveEnd();
    virtual void PlayEffect(Vector3 /*pos*/) {}
    virtual void PlayHitSound(Vector3 /*pos*/) {}
    virtual bool IsHitObstacle(const Collider& /*other*/) const { return false; }

    // The fighter whose hit trigger this is, if this projectile may hurt it.
    Character* IsHitCharacter(const Collider& other) const;
    Character* IsHitCharacter(Character& fighter) const;
    bool IsCritical() const;
    void Wound(Character& target, bool isCritical);
    void Strike(Character& target, Vector3 pos);
    void ShowImpact(Vector3 pos);

    float _range = 0;
    std::array<float, 2> _wifiScales{};  // A wave's size as it starts and as it ends.

private:
    void AddDotDmg(Character& target) const;

    float _critical = 0;  // In percent.
    bool _isPenetrate = false;
    Vector3 _startPos;
};

}  // namespace thicket
