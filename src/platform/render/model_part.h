// One line of a model file that describes a shape: how it is read, and the triangles that it stands for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/model_paint.h"

namespace thicket {

struct ModelPart {
    // `line` has given its first word, the shape's name.
    static ModelPart Read(std::string shape, AssetLine& line, const NamedColors& palette);

    // The painted shape at its size, not yet placed.
    Primitives::Shape Build(int detail) const;
    Primitives::Shape BuildSpot(SpotStack& stack, int detail) const;

    // Where each of its copies stands in the model.
    std::vector<Matrix4> Placements() const;

    std::string shape;
    Paint paint;
    Vector3 size = kOne;
    Vector3 position;
    Quaternion turn;
    Spot spot;
    std::vector<Vector2> outline;
    int sides = 8;
    std::optional<int> rows;
    float taper = 1;
    float bevel = 0;
    int copies = 1;
    Vector3 turnPerCopy;
    Vector3 copyCenter;
    bool isFaceted = false;
    bool isGlowing = false;
    bool isMirrored = false;
};

Matrix4 MirrorAcrossX();

}  // namespace thicket
