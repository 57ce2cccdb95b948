// The sunny forest clearing in which the title and the main menu are set.
#pragma once

#include <span>

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace thicket {

// Gives the camera, which looks north at the free ground round the origin.
Camera& AddClearing(SceneObject& scene);

struct ClearingProp {
    const char* model;
    float x;
    float z;
    float scale;
};

// The same with other trees and flowers, for a screen that needs more of the ground.
Camera& AddClearing(SceneObject& scene, std::span<const ClearingProp> props, int propDetail);

// A soft patch under something that stands on level ground.
void AddGroundShadow(SceneObject& caster, float width);

}  // namespace thicket
