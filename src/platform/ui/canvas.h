// The top of a tree of interface elements. It draws them in tree order, later over earlier, for the cameras
// that see its object's layer. Its object also carries a UiRect.
#pragma once

#include "platform/render/drawable.h"

namespace thicket {

class Camera;

class Canvas final : public Drawable {
public:
    // In the world, wherever its object stands. It takes no touches.
    Canvas() = default;

    // On the screen: it keeps itself in front of the orthographic camera and fills its view, one canvas unit
    // to a screen unit.
    explicit Canvas(Camera& camera);

    Rect LocalRect() const;
    float ScaleFactor() const;  // Screen units to a canvas unit.

    void Paint(Painter& painter) const override;
};

}  // namespace thicket
