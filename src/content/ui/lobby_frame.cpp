/*
 * Builds the parts that lobby screens have in common out of the general images, labels and
 * buttons. The top bar also stores its two counter labels in the given LobbyScreen, which can then
 * write the amounts. Counters and badges take their inner measures from their own height, so they
 * keep their proportions at other sizes.
 */
#include "content/ui/lobby_frame.h"

#include "content/ui/elements.h"

namespace thicket {

void AddLobbyBackdrop(UiParent canvas, Color color) {
    const Image& backdrop = AddCover(canvas, "Backdrop", Stretch(), color);
    AddImage(backdrop, "Light", Stretch(), "soft_glow", Color::White.WithAlpha(0.2f));
    AddImage(backdrop, "Leaves", Stretch(), "leaf_wallpaper", Color::White.WithAlpha(0.06f)).isTiled = true;
}

Text& AddCounter(UiParent parent, std::string name, const Placement& placement, std::string_view icon) {
    const Image& pill = AddImage(parent, std::move(name), placement, "bar_track");
    const float height = pill.GetRect().Size().y;
    // The icon is larger than the pill and juts out on the left. At a height of 48 it is 62.4 wide
    // and runs from -12 to 50.4, and the amount starts at 52.8.
    AddIcon(pill, "Icon", At(Anchor::Left, {-height * 0.25f, 0}, Vector2(height * 1.3f)), icon);
    return AddLabel(pill, "Amount", Stretch({.left = height * 1.1f, .right = height * 0.38f}), "0",
                    {.size = height * 0.58f, .align = Anchor::Right, .isOutlined = false});
}

Text& AddLevelBadge(UiParent parent, const Placement& placement) {
    const Image& badge = AddImage(parent, "Badge", placement, "round_badge", Palette::kViolet);
    const float side = badge.GetRect().Size().y;
    const float rim = side / 8;
    // Moves the number 2 off the middle without changing its height: a badge of 64 has a rim of 8,
    // and margins of 10 and 6 still leave 48.
    return AddLabel(badge, "FighterLevel", Stretch({rim, rim + 2, rim, rim - 2}), "", {.size = side * 0.47f});
}

void AddTopBar(UiParent canvas, LobbyScreen& screen, const Wording& title, std::function<void()> onHome) {
    SceneObject& bar = AddElement(canvas, "TopBar", Across(Anchor::Top, 0, kTopBarHeight));
    // Only the panel's lower edge is on the screen.
    AddPanel(bar, "Strip", Stretch({-30, -4, -30, -30}), PanelLook::Dusk);
    AddCustomButton(bar, "Home", At(Anchor::TopLeft, {kScreenMargin, -7}, {104, 78}),
                    {.color = ButtonColor::Blue, .icon = "icon_home"}, std::move(onHome));
    // The side margins keep the title off its neighbours. Home ends at 124, and the gold counter
    // reaches 400 in from the right, so 144 and 430 leave room on both sides.
    AddLabel(bar, "Title", Stretch({144, 12, 430, 4}), title, {.size = 40, .align = Anchor::Left});
    // Ends 210 from the right edge, 30 before the gems begin at 180, which leaves space for the
    // gem icon that juts out by 12.
    screen._goldText =
        &AddCounter(bar, "Gold", At(Anchor::Right, {-kScreenMargin - 190, 4}, {190, 48}), "icon_coin");
    screen._gemText = &AddCounter(bar, "Gems", At(Anchor::Right, {-kScreenMargin, 4}, {160, 48}), "icon_gem");
}

}  // namespace thicket
