// A window that nobody sees, with the renderer that draws the running engine's cameras into it.
#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace thicket {

class Offscreen {
public:
    // Draws a frame, and gives the red, green and blue of its middle pixel, from 0 to 255.
    std::vector<int> MiddlePixel();

    Window window{{.isOffscreen = true}};
    Renderer renderer{window};
};

}  // namespace thicket
