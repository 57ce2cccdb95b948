// Fades the high obstacles that stand between the camera and its target.
#pragma once

#include <map>

#include "platform/render/mesh_renderer.h"

namespace thicket {

class AlphaShadingCamera final : public Component {
public:
    SceneObject* target = nullptr;

    // Set by the scene.
    float targetAlpha = 0.4f;
    Shader defaultShader = Shader::Lit;
    Shader fadeShader = Shader::Fade;

private:
    void OnFrame() override;
    void FadeObstaclesInTheWay();

    // The faded obstacles, and whether each is still in the way in this frame.
    std::map<const SceneObject*, bool> _betweenObjectDictionary;
};

}  // namespace thicket
