// A training dummy, restored every few seconds whatever it has taken. It logs its status effects.
#pragma once

#include "characters/character.h"

namespace thicket {

class TestCharacter final : public Character {
public:
    static constexpr int kHitPoints = 1000;

private:
    static constexpr float kRefillTime = 3;

    void OnCreate() override;
    void OnFrame() override;
    void Refill();
    void LogStatus() const;

    float _time = kRefillTime;
};

}  // namespace thicket
