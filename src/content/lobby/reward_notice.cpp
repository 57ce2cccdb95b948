/*
 * Fills a popup's body with a lit stage, a line of words and a button for closing it.
 */
#include "content/lobby/reward_notice.h"

#include "content/ui/elements.h"
#include "content/ui/motion.h"

namespace thicket {

Spotlight AddSpotlight(const PopupFrame& frame) {
    const Image& well = AddPanel(frame.body, "Spotlight", Stretch({.bottom = 108}), PanelLook::Well);
    SceneObject& stage = AddElement(well, "Stage", Stretch({.bottom = 44}));
    AddRays(stage, Sized({310, 310}), Palette::kSun);
    return {
        .picture = AddIcon(AddMoving(stage, "Arrival", Sized({210, 180}), Motion::Pop), "Picture", Stretch()),
        .words = AddLabel(well, "Words", Across(Anchor::Bottom, 16, 48, 16), "", {.size = 34}),
    };
}

void AddOkButton(const PopupFrame& frame) {
    // Captures the close button itself, since the frame may be a caller's local. Raising its event
    // runs whatever handlers it has at the time of the touch.
    AddButton(frame.body, "OK", At(Anchor::Bottom, {0, 4}, {250, 88}), {ButtonColor::Blue, Code("16042")},
              [&close = frame.close] { close.onClick.Raise(); });
}

}  // namespace thicket
