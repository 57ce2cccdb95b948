// The sunny forest clearing in which the title and the main menu are set.
#pragma once

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace thicket {

// Gives the camera, which looks north at the free ground round the origin.
Camera& AddClearing(SceneObject& scene);

// A soft patch under something that stands on level ground.
void AddGroundShadow(SceneObject& caster, float width);

}  // namespace thicket
