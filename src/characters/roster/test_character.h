// A training dummy, restored every few seconds whatever it has taken. It logs its status effects.
#pragma once

#include "characters/character.h"

namespace thicket {

class TestCharacter final : public Character {
public:
    static constexpr int kHitPoints = 1000;

    // It is not one of the match's fighters, so it has no fall to report: it stands and waits for its refill.
    void FallDown() override {}

private:
    static constexpr float kRefillTime = 3;

    void OnCreate() override;
    void OnFrame() override;
    void Refill();
    void LogStatus() const;

    float _time = kRefillTime;
};

}  // namespace thicket
