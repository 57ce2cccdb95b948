// The player's thumbs on a match's touch controls, for what a tap cannot show: an aim held while a picture is
// taken, and a walk to a chosen place. Made once the match is being played; its thumbs are lifted at its end.
#pragma once

#include <string_view>

#include "playtest/fingers.h"

namespace thicket {

class Thumbs {
public:
    explicit Thumbs(Fingers& fingers);
    ~Thumbs();
    Thumbs(const Thumbs&) = delete;
    Thumbs& operator=(const Thumbs&) = delete;

    static bool IsReady(std::string_view control);  // Its cooldown is over.

    // Pulls an attack stick ("StickA" or "StickB") that way, and holds it there for a few frames.
    void Aim(std::string_view stick, Vector3 direction);
    void Release();  // The held attack goes off.

    // Along the paths, until the fighter stands within half a step of the place. Throws when the time runs
    // out.
    void WalkTo(Vector3 place, float limitSeconds = 20);
    bool StepToward(Vector3 place);  // One frame of a walk; true when it has come close enough to stop.
    void Walk(Vector3 direction, int frames);
    void Stand();

private:
    void Steer(Vector3 direction);

    Fingers& _fingers;
    Vector2 _moveStick;
    bool _isWalking = false;
    Vector2 _aimEnd;
    bool _isAiming = false;
};

}  // namespace thicket
