// An overlay with the frame time and rate, for a scene that wants one.
#pragma once

#include <string>

#include "platform/color.h"
#include "platform/scene/component.h"

namespace thicket {

class FPSDisplay final : public Component {
public:
    std::string Caption() const;

    // Set by the scene.
    Color color;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    float deltaTime = 0;  // Smoothed.
};

}  // namespace thicket
