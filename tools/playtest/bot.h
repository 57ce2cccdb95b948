// A simple player. It sees what the screen shows, and acts through two thumbs on the touch controls.
#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "platform/math.h"
#include "platform/services/random.h"

namespace thicket {

class Character;

// Made when a match's play begins, for that match.
class Bot {
public:
    explicit Bot(std::uint64_t seed);

    void Act();  // Before each frame.
    void LiftThumbs();

private:
    const Character* NearestVisibleEnemy() const;
    Vector3 ChooseGoal(const Character* enemy);
    Vector3 BestPlaceAgainst(const Character& enemy);
    void WalkTo(Vector3 goal);

    void ChooseAttack(const Character& enemy);
    void QueueTap(std::string_view control);
    void QueueAimedAttack(std::string_view stick, Vector3 direction);

    RandomGenerator _random;
    const Character& _me;
    Vector2 _moveStick;
    bool _isSteering = false;
    Vector3 _goal;
    int _framesToNextGoal = 0;
    std::deque<std::function<void()>> _attackThumb;  // What it does in the coming frames.
};

}  // namespace thicket
