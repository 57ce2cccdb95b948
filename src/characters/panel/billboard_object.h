// Keeps its object turned toward the match camera.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class BillboardObject final : public Component {
private:
    void OnLateFrame() override;
};

}  // namespace thicket
