// A model is a list of coloured primitive parts on named joints: the file "models/<name>.model".
#pragma once

#include <memory>
#include <string_view>

#include "platform/render/mesh.h"

namespace thicket {

class SceneObject;

// Adds a child to `parent`, named like the model, with one object for each joint under it and a MeshRenderer
// on each joint that has parts. A `detail` above 1 multiplies the sides of its round parts, for close-ups.
SceneObject& AddModel(SceneObject& parent, std::string_view name, int detail = 1);

// The whole model at rest as one mesh, for things whose joints never move.
std::shared_ptr<const Mesh> LoadModelMesh(std::string_view name);

}  // namespace thicket
