// A picture as the game holds it. The drawing device makes its own copy when it first draws it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/ref.h"

namespace thicket {

// Red, green, blue and straight alpha, one byte each; the top row comes first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

class Texture : public Tracked {
public:
    // Changes whenever the pixels do.
    virtual int Revision() const = 0;
    virtual Pixels ReadPixels() const = 0;
};

}  // namespace thicket
