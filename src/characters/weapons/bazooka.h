// A shell that explodes on a fighter or a wall, and hurts only by its blast.
#pragma once

#include "characters/weapons/trailing_bullet.h"

namespace thicket {

class Bazooka final : public TrailingBullet {
public:
    using TrailingBullet::SetBullet;
    void SetBullet(int shooterIdx, Vector3 targetPos, const WP1Args& args) override;

    // Set by the template.
    SceneObject* mesh = nullptr;  // Grows with the blast's radius.

private:
    void OnTriggerEnter(Collider& other) override;
    void PlayHitSound(Vector3 pos) override;
    void Explode();

    float _splashRange = 0;
};

}  // namespace thicket
