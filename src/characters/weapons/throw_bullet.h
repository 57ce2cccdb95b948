// A projectile that is thrown along a curve.
#pragma once

#include "characters/weapons/default_bullet.h"

namespace thicket {

class IThrowable {
public:
    virtual ~IThrowable() = default;

    virtual void Throw() = 0;
    virtual void Move() = 0;
};

class ThrowBullet : public DefaultBullet, public IThrowable {
protected:
    ThrowBullet() { isGrenade = true; }

    void OnFrame() override {
        if (isUsed) Move();
    }
};

}  // namespace thicket
