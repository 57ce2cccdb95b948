// Reads a model file into its joints. It needs no engine, so that the build's tools can use it too.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/mesh.h"

namespace thicket {

struct ModelJoint {
    std::string name;
    std::optional<std::size_t> parent;
    Vector3 pivot;               // In the model.
    std::shared_ptr<Mesh> mesh;  // All its parts, measured from the pivot.
};

// The first joint is the model's top, and a parent comes before its children.
using ModelJoints = std::vector<ModelJoint>;

ModelJoints ReadModel(std::string_view name, int detail);

}  // namespace thicket
