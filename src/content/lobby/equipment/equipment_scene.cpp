/*
 * Assembles the equipment screen: the controller and camera first, then one canvas that holds the
 * backdrop, the fighter's page, the inventory, the top bar, the carried item and the popups. The
 * controller, ItemSelectScene, receives a pointer to each part it works with, and the parts call
 * back into it through their handlers. The order of building matters, both for what lies over what
 * and because later parts read fields that earlier steps set.
 */
#include "content/lobby/equipment/equipment_scene.h"

#include "content/lobby/equipment/detail_popups.h"
#include "content/lobby/equipment/fighter_page.h"
#include "content/lobby/equipment/item_tiles.h"
#include "content/lobby/equipment/upgrade_popup.h"
#include "content/ui/elements.h"
#include "content/ui/lobby_frame.h"
#include "content/ui/screen.h"
#include "lobby/equipment/item_copy_box.h"
#include "lobby/equipment/item_select_scene.h"

namespace thicket {
namespace {

// The fighter's page ends at this share of the screen's width, and this far beyond it.
constexpr float kPageShare = 0.36f;
constexpr float kPageExtra = 124;
constexpr float kGap = 14;
constexpr float kBottom = 16;
constexpr float kTop = kTopBarHeight + 18;

ItemBoxList AddInventory(UiParent canvas, const Placement& placement) {
    const Image& panel = AddPanel(canvas, "Inventory", placement, PanelLook::Dusk);
    SceneObject& heading = AddElement(panel, "Heading", Across(Anchor::Top, -16, 60, 20));
    AddIcon(heading, "Icon", At(Anchor::Left, {}, {54, 54}), "icon_gear");
    AddLabel(heading, "Title", At(Anchor::Left, {62, 0}, {120, 50}), Code("21001"),
             {.size = 34, .align = Anchor::Left});
    AddLabel(heading, "Advice", Stretch({.left = 190}), Code("21002"),
             {.size = 19, .color = Palette::kCream, .align = Anchor::Right, .isOutlined = false});
    // The heading ends 76 below the panel's top (16 + 60), so an inset of 84 leaves 8 between it
    // and the well.
    const Image& well = AddPanel(panel, "Well", Stretch({16, 24, 16, 84}), PanelLook::Well);
    return AddItemList(well, AddHint(well, "NoGear", "chest_item_closed", Code("21004"), Code("21005")));
}

// Larger than a tile, so that it shows round the finger.
ItemCopyBox& AddCopyBox(UiParent canvas) {
    ItemCopyBox& copy = AddElement(canvas, "CarriedItem", Sized({116, 116})).Add<ItemCopyBox>();
    // Added before the face, so that it lies beneath it.
    AddImage(copy, "Shadow", At(Anchor::Center, {5, -10}, {116, 116}), "panel_rounded",
             Palette::kInk.WithAlpha(0.45f));
    copy._face = AddItemFace(copy, "Face", Stretch());
    copy.SetActive(false);
    return copy;
}

}  // namespace

void BuildEquipmentScene(SceneObject& scene) {
    auto& screen = AddScreenController<ItemSelectScene>(scene);
    screen._uiCamera = &AddInterfaceCamera(scene);

    SceneObject& canvas = AddScreenCanvas(scene, *screen._uiCamera);
    // The panels would hide the usual wallpaper, which is costly to draw without a GPU.
    AddCover(canvas, "Backdrop", Stretch(), Palette::kPlum);
    screen._equipPage = &AddFighterPage(
        canvas, Between({0, 0}, {kPageShare, 1}, {kScreenMargin, kBottom, -kPageExtra, kTop}), screen);
    // The page ends at 36% of the width plus 124 and the inventory starts at 36% plus 138, so the
    // gap stays 14 at any width. At 1600 wide these are 700 and 714.
    screen._list = AddInventory(
        canvas, Between({kPageShare, 0}, {1, 1}, {kPageExtra + kGap, kBottom, kScreenMargin, kTop}));
    AddTopBar(canvas, screen, Code("21000"), [&screen] { screen.OnTouchHomeButton(); });
    // Added after the page and the inventory, so that the carried item passes over both, and
    // before the popups.
    screen.copyBox = &AddCopyBox(canvas);

    // Must follow the page, as the popup copies _equipPage while it is built.
    screen._equipPopup = &AddEquipPopup(canvas, screen);
    screen._equipOptionPopup = &AddOptionDetailPopup(canvas);
    screen._upgradePopup = &AddUpgradePopup(canvas);
    // Comes last, when the popups' labels are in the canvas too. A coded label added after this
    // would be missing from _uiTextList.
    screen._uiTextList = TakeCodedLabels(canvas);
}

}  // namespace thicket
