// The four pictures of a fighter, drawn larger than they are needed so that they shrink to smooth edges.
#pragma once

#include "portraits/picture.h"
#include "portraits/sitter.h"

namespace thicket {

constexpr int kDrawnDensity = 6;  // Pixels for one screen unit. Every density of a sprite divides it.

Picture DrawCard(const Sitter& sitter);
Picture DrawFigure(const Sitter& sitter);
Picture DrawToken(const Sitter& sitter);
Picture DrawHead(const Sitter& sitter);

}  // namespace thicket
