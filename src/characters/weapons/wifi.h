// A wave that widens as it flies, passes through walls and hits each fighter once.
#pragma once

#include <vector>

#include "characters/weapons/direct_bullet.h"

namespace thicket {

class Wifi final : public DirectBullet {
public:
    void Enable() override;
    void Move() override;

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<const Character*> _hittedList;
};

}  // namespace thicket
