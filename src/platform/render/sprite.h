// A named picture. The build renders each at one, two and three pixels a screen unit, as
// "sprites/<name>@<density>.png", and the window's size decides which is drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace thicket {

// The rim of a sprite that keeps its size when the middle is stretched, from "sprites/slices.txt".
struct SliceBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

class Sprite final : public Texture {
public:
    // Never null, and good for the whole run. A missing sprite is a FatalError.
    static const Sprite* Load(std::string_view name);
    static std::vector<std::string> AllNames();

    explicit Sprite(std::string name);

    const std::string& Name() const { return _name; }
    Vector2 Size() const { return _size; }  // In screen units.
    SliceBorder Border() const { return _border; }

    int Revision() const override;
    Pixels ReadPixels() const override;

private:
    std::string _name;
    Vector2 _size;
    SliceBorder _border;
};

}  // namespace thicket
