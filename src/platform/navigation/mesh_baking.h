// Turns flat ground and the footprints of obstacles into the path library's mesh. Private to this folder.
#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <vector>

#include "platform/math.h"

namespace thicket {

// Owns something of the path library, which has a function of its own to free each type.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Each polygon's flags name its island, the stretch of ground that it is connected to.
constexpr unsigned short kLargestIsland = 1;
constexpr unsigned short kAnyIsland = 0xFFFF;

// Throws when no ground is left to walk on.
Owned<dtNavMesh> BakeMesh(Rect area, const std::vector<Rect>& footprints, float clearance);

}  // namespace thicket
