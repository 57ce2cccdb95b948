// The hedges that close over one scene and open on the next.
#pragma once

#include "content/ui/placement.h"
#include "platform/animation/animator.h"

namespace thicket {

// Covered is for a scene that sets the parameters a moment after it begins.
enum class CurtainStart { Clear, Covered };

// Add it last. With "ischange" set it opens when "open" is set too, and otherwise closes and blocks touches.
Animator& AddCurtain(UiParent canvas, CurtainStart start = CurtainStart::Clear);

}  // namespace thicket
