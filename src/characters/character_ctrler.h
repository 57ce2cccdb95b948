// What steers a fighter: the player's thumbs or an enemy's mind. It sits on the fighter's own object.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class Character;

class CharacterCtrler : public Component {
public:
    virtual void SetCharacter(Character& fighter) = 0;
    virtual void Move() {}
    virtual void Move(float /*distance*/) {}
    virtual void LookDirection() = 0;
    virtual void NormalAttack() = 0;
    virtual void ThrowAttack() = 0;
    virtual void SpecialSkill() = 0;

    Character* character = nullptr;
};

}  // namespace thicket
