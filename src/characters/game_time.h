// The time by which a match runs.
#pragma once

#include "core/time_controller.h"

namespace thicket {

// The length of this frame; 0 while the match is paused.
inline float GameDelta() {
    return TimeController::Instance().ObjectDeltaTime();
}

}  // namespace thicket
