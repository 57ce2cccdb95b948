/*
 * Draws text with a pool of labels on one canvas, which is made at the first request and kept
 * across scenes. Each request takes the next label of the pool and fills it in. The first request
 * of a batch also starts a sequence that waits for the end of the frame, hides the labels and sets
 * the count back to zero. The pool grows to the largest batch so far and is then reused.
 */
#include "platform/ui/immediate_label.h"

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr int kOverlayLayer = 31;
constexpr int kOverlayOrder = 10000;

// A canvas with a camera of its own, whose labels are hidden again as soon as they have been drawn.
class Overlay final : public Component {
public:
    Text& NextLabel() {
        // A count of zero means that no hiding is pending, so one sequence serves the whole batch,
        // however many labels it takes.
        if (_usedCount == 0) StartSequence(HideAfterDrawing());
        if (_usedCount == _labels.size()) AddLabel();
        Text& label = *_labels[_usedCount++];
        label.SetActive(true);
        return label;
    }

private:
    void OnCreate() override {
        Object().SetLayer(kOverlayLayer);
        Camera& camera = Object().AddChild("Camera").Add<Camera>();
        camera.isOrthographic = true;
        camera.layers = LayerMask::Of(kOverlayLayer);
        camera.order = kOverlayOrder;
        _canvas = &Object().AddChild("Canvas");
        _canvas->Add<UiRect>();
        _canvas->Add<Canvas>(camera);
    }

    void AddLabel() {
        SceneObject& object = _canvas->AddChild("ImmediateLabel");
        UiRect& rect = object.Add<UiRect>();
        // With anchors and pivot at zero, the anchored position is that of the rectangle's lower
        // left corner, so DrawImmediateLabel can pass area.min as it is.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        Text& label = *_labels.emplace_back(&object.Add<Text>());
        label.alignment = {0, 1};
        label.shrinksToFit = false;
    }

    Sequence HideAfterDrawing() {
        co_await EndOfFrame();
        for (Text* label : _labels) label->SetActive(false);
        _usedCount = 0;
    }

    SceneObject* _canvas = nullptr;
    std::vector<Text*> _labels;
    std::size_t _usedCount = 0;
};

Overlay& TheOverlay() {
    Ref<Overlay>& overlay = PerRun<Ref<Overlay>>();
    if (!overlay) {
        SceneObject& object = SceneObject::Create("Overlay");
        object.KeepAcrossScenes();
        overlay = &object.Add<Overlay>();
    }
    return *overlay;
}

}  // namespace

void DrawImmediateLabel(Rect area, std::string text, float fontSize, Color color) {
    Text& label = TheOverlay().NextLabel();
    label.GetRect().SetSize(area.Size());
    label.GetRect().SetAnchoredPosition(area.min);
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
}

}  // namespace thicket
