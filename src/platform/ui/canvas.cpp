/*
 * Paints a tree of elements depth first, an object's graphics before its children, and keeps track
 * of the screen canvases. Paint turns away cameras that should not show the canvas, then starts
 * the walk with nothing inherited. On the way down, the nearest selectable goes along to style the
 * brushes, and so does the clip of the surrounding scroll views. Screen canvases join a list
 * shared by the run in OnEnable and leave it in OnDisable; AllOnScreen sorts a copy.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/brush.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr float kDistanceFromCamera = 10;
constexpr float kOverhang = 40;           // How far badges and outlines may stick out of a scrolled element.
constexpr float kWorldCanvasReach = 200;  // In screen units, from its origin.

struct ScreenCanvases {
    std::vector<Canvas*> running;
};

// What an element takes over from those above it.
struct Inherited {
    const Selectable* selectable = nullptr;
    std::optional<Rect> clip;
    const SceneObject* scrolledContent = nullptr;
};

// Areas that do not meet give an empty one, not a negative size: 0 to 10 with 20 to 30 gives 20 to
// 20.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

// A canvas that passes beside the camera has huge letters, which would be made and never seen.
bool IsNearView(const Camera& camera, Vector3 point) {
    const Vector3 seen = camera.WorldToScreen(point);
    const Rect view = camera.ScreenRect();
    return seen.z > 0 &&
           Rect{view.min - kWorldCanvasReach, view.max + kWorldCanvasReach}.Contains(Vector2(seen));
}

class CanvasPainting {
public:
    CanvasPainting(Painter& painter, const Canvas& canvas) : _painter(painter), _canvas(canvas) {}

    void PaintTree(const SceneObject& object, Inherited inherited) {
        if (const auto* selectable = object.Find<Selectable>()) inherited.selectable = selectable;
        PaintGraphics(object, inherited.selectable);
        if (object.Children().empty()) return;

        const ScrollView* view = _canvas.ScreenCamera() != nullptr ? object.Find<ScrollView>() : nullptr;
        if (view == nullptr) return PaintChildren(object, inherited);
        const Rect window = object.Get<UiRect>().ScreenRect();
        const Rect clip = Intersection(window, inherited.clip.value_or(window));
        // The scroll view's own graphics are already painted by now, under the outer clip alone.
        _painter.SetClip(clip);
        PaintChildren(object, {inherited.selectable, clip, &view->content->Object()});
        // Without this, the siblings painted next would be cut to this window.
        _painter.SetClip(inherited.clip);
    }

private:
    void PaintGraphics(const SceneObject& object, const Selectable* selectable) {
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic == nullptr || !graphic->IsEnabled()) continue;
            // Made anew for each graphic because Style changes it: squashing a shared brush twice
            // by 0.94 would leave 0.88.
            Brush brush(_painter, _canvas, object);
            if (selectable != nullptr) selectable->Style(*graphic, brush);
            graphic->Paint(brush);
        }
    }

    void PaintChildren(const SceneObject& object, const Inherited& inherited) {
        const bool isScrolled = &object == inherited.scrolledContent;
        for (const auto& child : object.Children()) {
            // Only direct children of the scrolled content are tested. The clip is set there,
            // since PaintTree passes it on together with the content.
            if (!child->IsActive() || (isScrolled && IsOutside(*child, *inherited.clip))) continue;
            if (child->Find<Canvas>() == nullptr) PaintTree(*child, inherited);
        }
    }

    static bool IsOutside(const SceneObject& object, const Rect& clip) {
        const UiRect* rect = object.Find<UiRect>();
        // With the clip's bottom at 100, an element whose top is at 55 is skipped, while one
        // reaching up to 65 is painted.
        return rect != nullptr && !rect->ScreenRect().Overlaps({clip.min - kOverhang, clip.max + kOverhang});
    }

    Painter& _painter;
    const Canvas& _canvas;
};

}  // namespace

Canvas::Canvas(Camera& camera) : _camera(&camera) {}

std::vector<Canvas*> Canvas::AllOnScreen() {
    const std::vector<Canvas*>& running = PerRun<ScreenCanvases>().running;
    // Read backwards, so that the stable sort leaves the canvas enabled last in front among
    // equals.
    std::vector<Canvas*> canvases(running.rbegin(), running.rend());
    // Must precede the sort, which follows every camera pointer.
    std::erase_if(canvases, [](const Canvas* each) { return !each->_camera || !each->_camera->IsRunning(); });
    std::ranges::stable_sort(canvases, std::greater(), [](const Canvas* each) {
        return std::pair(each->_camera->order, each->Place());
    });
    return canvases;
}

Rect Canvas::LocalRect() const {
    return Object().Get<UiRect>().LocalRect();
}

float Canvas::ScaleFactor() const {
    return _camera ? _camera->ScreenRect().Height() / LocalRect().Height() : 1;
}

void Canvas::FitToScreen() {
    if (!_camera) return;
    const Vector2 size = _camera->ScreenRect().Size();
    SceneObject& object = Object();
    object.Get<UiRect>().SetSize(size);
    object.SetPosition(_camera->Position() + _camera->Object().Forward() * kDistanceFromCamera);
    object.SetRotation(_camera->Object().Rotation());
    // The view is twice the orthographic size high: at size 5 and 1000 screen units, a canvas unit
    // is 0.01 in the world. Dividing by the parent's scale cancels it, so the object needs a
    // parent whose scale is not zero.
    object.SetLocalScale(Vector3(2 * _camera->orthographicSize / size.y) / object.Parent()->Scale());
}

void Canvas::Paint(Painter& painter) const {
    if (_camera && _camera != &painter.View()) return;
    if (!_camera && !IsNearView(painter.View(), Position())) return;
    CanvasPainting(painter, *this).PaintTree(Object(), {});
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    if (_camera) PerRun<ScreenCanvases>().running.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(PerRun<ScreenCanvases>().running, this);
}

}  // namespace thicket
