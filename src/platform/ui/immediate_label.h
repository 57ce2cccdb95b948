// Text that needs no scene object: it shows over everything else, for the frame in which it is asked for.
#pragma once

#include <string>

#include "platform/color.h"
#include "platform/math.h"

namespace thicket {

// The text starts at the top left of the area, which is in screen units, and may run over its edges.
void DrawImmediateLabel(Rect area, std::string text, float fontSize, Color color);

}  // namespace thicket
