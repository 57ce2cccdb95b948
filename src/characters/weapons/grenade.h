// A thrown sub-weapon. It touches nothing on its way, and leaves its area where its time runs out.
#pragma once

#include "characters/weapons/throw_bullet.h"

namespace thicket {

class Grenade final : public ThrowBullet {
public:
    using ThrowBullet::SetBullet;
    void SetBullet(int shooterIdx, const FlightCurve& points, const WP2Args& args) override;
    void SetWaitTime(float time);
    void Throw() override;
    void Move() override;

private:
    void Bomb();
    void PlayEffect(Vector3 pos) override;
    void PlayHitSound(Vector3 pos) override;

    FlightCurve _movePoints;
    WP2Args _args;
    Vector3 _xAxis;  // What it tumbles about.
    float _waitTime = 0;
    float _moveDt = 0;
};

}  // namespace thicket
