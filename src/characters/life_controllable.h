// Something with hit points, which can die and come back.
#pragma once

namespace thicket {

class ILifeControllable {
public:
    virtual ~ILifeControllable() = default;

    virtual void AddHp(float value) = 0;
    virtual void LoseHp(float value) = 0;
    virtual bool CheckDeath() const = 0;  // The hit points are used up.
    virtual bool IsDeath() const = 0;     // In any state but Alive.
    virtual void Death() = 0;
    virtual void Revive() = 0;
    virtual void SetImmortal(bool isImmortal) = 0;
};

}  // namespace thicket
