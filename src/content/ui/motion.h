// Elements that move by themselves, from the start each time they are shown.
#pragma once

#include <string>

#include "content/ui/placement.h"
#include "platform/color.h"

namespace thicket {

enum class Motion { Pop, Spin, Pulse, Wobble };

// Gives the part that moves, to be filled with children. It stays unseen for `delay` seconds.
SceneObject& AddMoving(UiParent parent, std::string name, const Placement& placement, Motion motion,
                       float delay = 0);

// Slowly turning light, to go behind a reward.
void AddRays(UiParent parent, const Placement& placement, Color color);

}  // namespace thicket
