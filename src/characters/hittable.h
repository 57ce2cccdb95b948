// Something that shots and blasts can hurt.
#pragma once

namespace thicket {

class IHittable {
public:
    virtual ~IHittable() = default;

    virtual void Hit(float value) = 0;  // Damage that nobody gets the credit for.
    virtual void Hit(int shooterIdx, float value) = 0;
    virtual bool IsHittable(int shooterIdx) const = 0;
};

}  // namespace thicket
