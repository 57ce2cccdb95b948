// Which part of the picture is drawn to, given in screen units.
#pragma once

#include <optional>

#include "platform/math.h"

namespace thicket {

void SetViewport(const Rect& rect);
void SetScissor(std::optional<Rect> rect);  // Cuts clearing too.

}  // namespace thicket
