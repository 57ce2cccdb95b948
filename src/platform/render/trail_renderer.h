// A band that follows its object and thins away behind it. It starts afresh each time it is enabled.
#pragma once

#include <vector>

#include "platform/render/drawable.h"

namespace thicket {

class TrailRenderer final : public Drawable {
public:
    void Paint(Painter& painter) const override;

    float seconds = 0.3f;
    float width = 0.2f;
    Color color;

private:
    struct Mark {
        Vector3 position;
        double time = 0;
    };

    void OnDisable() override;
    void OnAnimate() override;

    std::vector<Mark> _marks;  // The oldest first.
};

}  // namespace thicket
