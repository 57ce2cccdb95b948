/*
 * Makes the basic pieces of the interface, nearly all of them on top of AddImage, which adds an
 * element and puts an Image on it. Icons, covers, panels and bars are the same image with other
 * flags, sprites or colours. A scroll view is a nest of three elements, frame, window and content,
 * whose components are linked by pointers at the end.
 */
#include "content/ui/elements.h"

#include <algorithm>

#include "platform/ui/scroll_view.h"

namespace thicket {
namespace {

constexpr float kBarRim = 4;
constexpr float kBarRimShare = 0.15f;  // Of a thin bar's height.
const Vector2 kTopLeft{0, 1};

}  // namespace

Image& AddImage(UiParent parent, std::string name, const Placement& placement, std::string_view sprite,
                Color color) {
    Image& image = AddElement(parent, std::move(name), placement).Add<Image>();
    if (!sprite.empty()) image.sprite = Sprite::Load(sprite);
    image.color = color;
    return image;
}

Image& AddIcon(UiParent parent, std::string name, const Placement& placement, std::string_view sprite) {
    Image& icon = AddImage(parent, std::move(name), placement, sprite);
    icon.keepsAspect = true;
    return icon;
}

Image& AddCover(UiParent parent, std::string name, const Placement& placement, Color color) {
    Image& cover = AddImage(parent, std::move(name), placement, {}, color);
    cover.isPlain = true;
    cover.takesTouches = true;
    return cover;
}

Image& AddPanel(UiParent parent, std::string name, const Placement& placement, PanelLook look) {
    // In the order of PanelLook. The well has a white shape for a sprite and gets its darkness
    // from the tint, while the others are drawn in their own colours.
    constexpr std::array kSprites{"panel_plum", "panel_dusk", "panel_cream", "panel_rounded"};
    const Color color = look == PanelLook::Well ? Palette::kInk.WithAlpha(0.6f) : Color::White;
    return AddImage(parent, std::move(name), placement, kSprites.at(static_cast<std::size_t>(look)), color);
}

Image& AddBar(UiParent parent, std::string name, const Placement& placement, Color color) {
    const Image& track = AddImage(parent, std::move(name), placement, "bar_track");
    // Thin bars get a thinner rim, so that the filling doesn't vanish: 3 for a bar 20 high, but 4
    // for one 40 high, where the share would give 6.
    const float rim = std::min(kBarRim, track.GetRect().Size().y * kBarRimShare);
    Image& filling = AddImage(track, "Fill", Stretch(rim), "bar_fill", color);
    filling.fill = Image::Fill::Horizontal;
    return filling;
}

LayoutGroup& AddGroup(UiParent parent, std::string name, const Placement& placement, LayoutGroup::Flow flow,
                      Vector2 spacing) {
    return AddElement(parent, std::move(name), placement).Add<LayoutGroup>(flow, spacing);
}

CustomScrollView& AddScrollView(UiParent parent, std::string name, const Placement& placement,
                                LayoutGroup::Flow flow, Vector2 spacing) {
    // Only a row scrolls sideways; every other flow takes the vertical branch below.
    const bool isHorizontal = flow == LayoutGroup::Flow::Row;
    SceneObject& frame = AddElement(parent, std::move(name), placement);
    SceneObject& window = AddElement(frame, "View");
    window.Get<UiRect>().SetPivot(kTopLeft);

    // Content is pinned to the edge it starts from and spans the window along it: the left edge
    // for a row, the top edge otherwise. Its extent in the scrolling direction is left to the
    // group, which sizes itself.
    const Placement edge = isHorizontal ? Between({0, 0}, kTopLeft) : Between(kTopLeft, {1, 1});
    LayoutGroup& group = AddGroup(window, "Content", edge, flow, spacing);
    group.padding = spacing;
    group.sizesItself = true;

    ScrollView& view = window.Add<ScrollView>();
    view.isHorizontal = isHorizontal;
    view.content = &group.Object().Get<UiRect>();
    // The same top left pivot as the window's, so content grows away from the corner where the
    // list begins.
    view.content->SetPivot(kTopLeft);

    CustomScrollView& list = frame.Add<CustomScrollView>();
    // The outer list and the inner view must point to the same content, since callers add children
    // through the list.
    list.scrollRect = &view;
    list.content = view.content;
    return list;
}

}  // namespace thicket
