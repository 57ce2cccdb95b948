// The arc of a throw, which the indicator shows and the grenade flies.
#pragma once

#include "platform/math.h"

namespace thicket {

struct FlightCurve {
    Vector3 start;
    Vector3 control;
    Vector3 end;

    // The share is held within 0 to 1.
    Vector3 At(float share) const {
        return Lerp(Lerp(start, control, share), Lerp(control, end, share), share);
    }
};

}  // namespace thicket
