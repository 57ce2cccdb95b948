// An empty screen canvas to build elements on.
#pragma once

#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"
#include "support/engine_test.h"

namespace thicket {

// Gives interface tests a camera, a canvas seen through it, and helpers that fill the canvas with
// boxes, buttons or a scrolling list. The camera and canvas are made by member initializers, so
// both exist before the constructor sets them up. The buttons share one counter, which tells how
// many clicks came but not from which button.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        camera.isOrthographic = true;
        // Half the height of the view: 7.2 units in the world for 720 on the canvas, 100 to 1.
        camera.orthographicSize = 3.6f;
        camera.SetPosition({0, 0, -10});
        canvas.Add<UiRect>();
        canvas.Add<Canvas>(camera);
    }

    // A plain rectangle that takes touches, measured from its parent's bottom left.
    static SceneObject& AddBox(SceneObject& parent, Vector2 center, Vector2 size = {100, 100}) {
        SceneObject& box = parent.AddChild("Box");
        UiRect& rect = box.Add<UiRect>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSize(size);
        rect.SetAnchoredPosition(center);
        Image& image = box.Add<Image>();
        image.isPlain = true;
        image.takesTouches = true;
        return box;
    }

    Button& AddCountingButton(SceneObject& parent, Vector2 center = {}) {
        Button& button = AddBox(parent, center).Add<Button>();
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    // From (100, 200) to (400, 500) on the screen, with buttons of 100 by 100 in three columns.
    ScrollView& AddList(int buttonCount) {
        SceneObject& window = AddBox(canvas, {100, 500}, {300, 300});
        // The place given above now belongs to the top left corner, so the window reaches 300
        // right and 300 down from it.
        window.Get<UiRect>().SetPivot({0, 1});
        ScrollView& view = window.Add<ScrollView>();
        view.content = &window.AddChild("Content").Add<UiRect>();
        // As wide as the window and hung from its top; the height is left to the layout group.
        view.content->SetAnchors({0, 1}, {1, 1});
        view.content->SetPivot({0, 1});
        view.content->SetAnchoredPosition({});
        view.content->Object().Add<LayoutGroup>(LayoutGroup::Flow::Grid).sizesItself = true;
        for (int i = 0; i < buttonCount; ++i) AddCountingButton(view.content->Object());
        // The layout group places the buttons during a frame, so callers get a list that is
        // already arranged.
        RunFrames();
        return view;
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& canvas = SceneObject::Create("Canvas");
    int clicks = 0;
};

}  // namespace thicket
