/*
 * Builds the square pictures of items and the things that contain them. AddItemFace makes the
 * picture itself; a slot sets one in a hollow panel, and a list's tile adds marks and touch
 * handlers to one. The sizes inside a face are worked out from its measured height, so the object
 * that holds it must have its final size before the face is added.
 */
#include "content/lobby/equipment/item_tiles.h"

#include "content/ui/buttons.h"
#include "content/ui/elements.h"

namespace thicket {
namespace {

constexpr float kTileSide = 96;
constexpr float kTileGap = 7;

// Makes the marks a tile can carry, over the face, and gives the box a pointer to each. Nothing
// here chooses which of them show.
void AddMarks(ItemBox& box) {
    box._blackScreenImage =
        &AddImage(box, "Shade", Stretch(2), "panel_rounded", Palette::kInk.WithAlpha(0.25f));
    box._equippedImage = &AddImage(box, "Equipped", Across(Anchor::Top, 2, 28, 1), "bar_track");
    box._equippedText = &AddLabel(*box._equippedImage, "Label", Stretch({7, 2, 7, 2}), {},
                                  {.size = 17, .color = Palette::kSun, .isOutlined = false});
    box._uppedImage = &AddIcon(box, "Material", Stretch(22), "icon_check");
    box._selectedImage = &AddIcon(box, "Target", Stretch(22), "icon_upgrade");
}

ItemBox& BuildTile(SceneObject& object) {
    // Comes first, because AddItemFace below measures the tile to size its icon and badge.
    Place(object, Sized(Vector2(kTileSide)));
    ItemBox& box = object.Add<ItemBox>();
    box._face = AddItemFace(object, "Face", Stretch());
    AddMarks(box);
    Button& button = MakeButton(object.Add<Image>(), [&box] { box.OnTouchItemButton(); });
    // A tile reports twice: here when the finger goes down, and through the button's own handler
    // when it is tapped.
    button.onPress.Add([&box] { box.OnPointerDownItemButton(); });
    return box;
}

}  // namespace

ItemFace AddItemFace(UiParent parent, std::string name, const Placement& placement) {
    Image& background = AddImage(parent, std::move(name), placement);
    // The icon's inset, the badge and the level's text all follow from this height. A side of 96
    // gives a badge of 18 + 17.28 = 35.28 and text of about 19; a side of 156 gives a badge of
    // about 46.
    const float side = background.GetRect().Size().y;
    const float badgeSide = 18 + side * 0.18f;
    Image& icon = AddIcon(background, "Icon", Stretch(side * 0.11f));
    const Image& badge = AddImage(background, "Badge", At(Anchor::BottomRight, {2, -2}, Vector2(badgeSide)),
                                  "round_badge", Palette::kCream);
    Text& level = AddLabel(badge, "Level", Stretch(badgeSide * 0.1f), {},
                           {.size = badgeSide * 0.54f, .color = Palette::kInk, .isOutlined = false});
    // The background doubles as _levelImage, so no separate picture is made for the level.
    return {._iconImage = &icon, ._levelImage = &background, ._levelText = &level};
}

EquipedItemBox& AddItemSlot(UiParent parent, std::string name, const Placement& placement,
                            std::string_view ghost) {
    const Image& hollow = AddPanel(parent, std::move(name), placement, PanelLook::Well);
    const float side = hollow.GetRect().Size().y;
    // Added before the face, so that an item's picture covers the ghost.
    if (!ghost.empty()) AddIcon(hollow, "Ghost", Stretch(side * 0.16f), ghost).color.a = 0.6f;
    EquipedItemBox& slot = hollow.Object().Add<EquipedItemBox>();
    slot._face = AddItemFace(hollow, "Face", Stretch(-2));
    // Needs _face to be set, and leaves the new slot empty.
    slot.ClearBox();
    return slot;
}

void BindTap(EquipedItemBox& slot, void (EquipedItemBox::*handler)()) {
    // The button uses the Image on the slot's own object, which AddItemSlot provides by adding the
    // slot to its panel.
    MakeButton(slot.Object().Get<Image>(), [&slot, handler] { (slot.*handler)(); });
}

SceneObject& AddHint(UiParent parent, std::string name, std::string_view icon, const Wording& heading,
                     const Wording& advice) {
    SceneObject& hint = AddElement(parent, std::move(name), Across(Anchor::Center, 0, 300, 24));
    AddImage(hint, "Glow", At(Anchor::Top, {0, 50}, {250, 250}), "soft_glow", Palette::kSun.WithAlpha(0.3f));
    AddIcon(hint, "Icon", At(Anchor::Top, {}, {150, 150}), icon);
    // The heading starts 14 below the icon and ends at 208. The advice takes the lowest 86 of the
    // hint's 300 and so starts at 214.
    AddLabel(hint, "Heading", Across(Anchor::Top, -164, 44), heading, {.size = 32});
    AddLabel(
        hint, "Advice", At(Anchor::Bottom, {}, {370, 86}), advice,
        {.size = 23, .color = Palette::kLilac, .align = Anchor::Top, .wraps = true, .isOutlined = false});
    return hint;
}

ItemBoxList AddItemList(UiParent well, SceneObject& emptyHint) {
    ItemBoxList list;
    // A name and a builder, not a tile: BuildTile runs when the list needs a tile, so none exists
    // yet.
    list._baseItemBox = {"Tile", BuildTile};
    list._scrollView =
        &AddScrollView(well, "Items", Stretch({0, 4, 0, 4}), LayoutGroup::Flow::Grid, Vector2(kTileGap));
    list._emptyHint = &emptyHint;
    return list;
}

}  // namespace thicket
