/*
 * Lays out the canvases, passes touches to the pointer router and finds the elements under a
 * point. The search goes through the tree of each canvas on screen, later siblings before earlier
 * ones and children before their parent, which gives the order of the hits. LayOut fits the
 * canvases to the screen before it arranges the groups inside them.
 */
#include "platform/ui/interface.h"

#include "platform/fault.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/key_fingers.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

bool Covers(const SceneObject& element, Vector3 worldPoint) {
    const Vector3 scale = element.Scale();
    // An element scaled to zero has no usable inverse, so this is tested before ToLocal.
    if (scale.x == 0 || scale.y == 0) return false;
    return element.Get<UiRect>().LocalRect().Contains(Vector2(element.ToLocal(worldPoint)));
}

void CollectHits(SceneObject& object, Vector3 worldPoint, std::vector<SceneObject*>& hits) {
    const bool isScrollView = object.Find<ScrollView>() != nullptr;
    // A point outside a scroll view rules out its whole subtree, so a row that has been scrolled
    // away takes no touch. Other elements do not limit their children.
    if (isScrollView && !Covers(object, worldPoint)) return;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        // A nested canvas is left out because ElementsAt starts a search of its own from each
        // canvas on screen.
        if ((*child)->IsActive() && (*child)->Find<Canvas>() == nullptr) {
            CollectHits(**child, worldPoint, hits);
        }
    }
    const Graphic* graphic = object.Find<Graphic>();
    const bool takesTouches = graphic != nullptr && graphic->takesTouches && graphic->IsEnabled();
    // A scroll view is a hit even without a graphic, so that a drag on its empty parts finds it;
    // the test above has already shown that the point is inside.
    if (isScrollView || (takesTouches && Covers(object, worldPoint))) hits.push_back(&object);
}

}  // namespace

void Interface::LayOut() {
    GlyphAtlas::Current().Trim();
    for (Canvas* canvas : Canvas::AllOnScreen()) RunGuarded([canvas] { canvas->FitToScreen(); });
    // Inner groups were enabled last, and their sizes decide the outer ones.
    const std::vector<LayoutGroup*>& groups = LayoutGroup::AllRunning();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        RunGuarded([&group] { (*group)->Arrange(); });
    }
}

void Interface::DispatchPointers() {
    // Keys are read first, so that the touches they simulate are routed in this same frame.
    for (KeyFinger* finger : KeyFinger::AllRunning()) RunGuarded([finger] { finger->ReadKeys(); });
    PerRun<PointerRouter>().Dispatch();
}

std::vector<SceneObject*> Interface::ElementsAt(Vector2 screenPoint) {
    std::vector<SceneObject*> hits;
    for (const Canvas* canvas : Canvas::AllOnScreen()) {
        CollectHits(canvas->Object(), canvas->ScreenCamera()->ScreenToWorld({screenPoint, 0}), hits);
    }
    return hits;
}

}  // namespace thicket
