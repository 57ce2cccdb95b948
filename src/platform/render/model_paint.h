// The colours of a model's parts: plain, banded or blended, and spots laid on a ball.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/primitives.h"
#include "platform/storage/asset_lines.h"

namespace thicket {

using NamedColors = std::map<std::string, Color, std::less<>>;

struct Paint {
    static Paint Read(AssetLine& line, const NamedColors& palette);

    Primitives::Shape On(const Mesh& shape) const;
    int Bands() const { return isBlend ? 1 : static_cast<int>(colors.size()); }

    std::vector<Color> colors;  // From the bottom up.
    bool isBlend = false;
};

// An oval on a ball of diameter 1, measured in degrees.
struct Spot {
    Vector3 Direction() const;

    Vector2 place;  // To the right of +z, and above it.
    Vector2 size;
    float roll = 0;
    float bend = 0;  // How far its two ends are raised, which makes a smile of it.
};

// Lays spots on one ball, each clear of those that it covers.
class SpotStack {
public:
    Primitives::Shape Lay(const Spot& spot, int sides, int detail);

private:
    struct Laid {
        Spot spot;
        float lift;
    };

    float LiftUnder(const Spot& spot) const;

    std::vector<Laid> _laid;
};

}  // namespace thicket
