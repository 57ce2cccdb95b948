// A straight projectile that spins.
#pragma once

#include "characters/weapons/direct_bullet.h"

namespace thicket {

class Axe final : public DirectBullet {
public:
    void Move() override;

    // Set by the template.
    SceneObject* pivotObject = nullptr;
    float rotateSpeed = 0;  // Degrees a frame.

private:
    void PlayHitSound(Vector3 pos) override;
};

}  // namespace thicket
