// A fighter that poses for its portraits, seen from -z.
#pragma once

#include <string_view>

#include "platform/render/mesh.h"

namespace thicket {

struct Sitter {
    explicit Sitter(std::string_view name);

    Mesh figure;  // With its weapons.
    Mesh head;
    Color color;  // The one that it is known by.
};

}  // namespace thicket
