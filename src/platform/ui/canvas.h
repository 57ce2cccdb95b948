// The top of a tree of interface elements. It draws them in tree order, later over earlier, for the cameras
// that see its object's layer. Its object also carries a UiRect.
#pragma once

#include <vector>

#include "platform/render/drawable.h"

namespace thicket {

class Camera;

class Canvas final : public Drawable {
public:
    // In the world, wherever its object stands. It takes no touches.
    Canvas() = default;

    // On the screen: it keeps itself in front of the orthographic camera and fills its view, one canvas unit
    // to a screen unit. No other camera draws it.
    explicit Canvas(Camera& camera);

    // The running screen canvases, the topmost first.
    static std::vector<Canvas*> AllOnScreen();

    const Camera* ScreenCamera() const { return _camera.Get(); }
    Rect LocalRect() const;
    float ScaleFactor() const;  // Screen units to a canvas unit.

    // Done in every frame; a scene's builder calls it to have true sizes and positions at once.
    void FitToScreen();

    void Paint(Painter& painter) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> _camera;
};

}  // namespace thicket
