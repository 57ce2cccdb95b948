/*
 * Assembles a popup from a dimming cover, a panel, a body, a banner and a close button, and hands
 * back references to the parts that a popup fills or binds.
 */
#include "content/ui/popup_frame.h"

#include <algorithm>

#include "content/ui/elements.h"

namespace thicket {

Text& AddBanner(UiParent parent, const Placement& placement, const Wording& title, float textSize) {
    const Image& banner = AddImage(parent, "Banner", placement, "rectangle_yellow_shadow");
    return AddLabel(banner, "Title", Stretch({24, 14, 24, 7}), title, {.size = textSize});
}

PopupFrame AddPopupFrame(UiParent canvas, std::string name, const Wording& title, Vector2 size) {
    SceneObject& root = AddCover(canvas, std::move(name), Stretch(), Palette::kInk.WithAlpha(0.72f)).Object();
    root.SetActive(false);
    const Image& panel = AddPanel(root, "Panel", At(Anchor::Center, {0, -8}, size), PanelLook::Dusk);

    // The banner is 170 narrower than the panel but at most 440: a panel 500 wide gives 330, one
    // 900 wide gives 440. The panel must be wider than 170.
    const Vector2 bannerSize(std::min(size.x - 170, 440.0f), 82);
    // Braced initialisers run in order, so the body is made first, then the banner, then the close
    // button.
    return {
        .root = root,
        .body = AddElement(panel, "Body", Stretch({24, 30, 24, 74})),
        .title = AddBanner(panel, At(Anchor::Top, {0, 26}, bannerSize), title, 36),
        .close = AddButton(panel, "Close", At(Anchor::TopRight, {16, 20}, {72, 74}),
                           {.color = ButtonColor::Red, .icon = "icon_close"}),
    };
}

}  // namespace thicket
