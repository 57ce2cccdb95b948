/*
 * Builds the popup for upgrading an item. The left column holds the target with its level and
 * experience, the stats, the material slots or a note for weapons, and the button with its price;
 * the right side holds the list of spare gear. The builders store their widgets in
 * ItemUpgradePopup, which supplies the values later and receives the taps. The column is laid out
 * by hand in distances from the body's top, so a change to one block's height means moving those
 * below it.
 */
#include "content/lobby/equipment/upgrade_popup.h"

#include "content/lobby/equipment/item_tiles.h"
#include "content/ui/elements.h"
#include "content/ui/popup_frame.h"
#include "lobby/equipment/item_upgrade_popup.h"
#include "platform/format.h"

namespace thicket {
namespace {

constexpr float kColumnWidth = 410;
constexpr int kStatRows = 3;
constexpr int kMaterialSlots = 5;

// Takes the distance down from the body's top, hence the minus sign. The blocks run from 0 to 116,
// 130 to 262, 272 to 306 and 312 to 388.
Placement InColumn(float top, float height) {
    return At(Anchor::TopLeft, {0, -top}, {kColumnWidth, height});
}

void AddLevels(ItemUpgradePopup& popup, UiParent parent) {
    SceneObject& row = AddElement(parent, "Levels", Across(Anchor::Top, -4, 56));
    AddLabel(row, "Caption", At(Anchor::Left, {2, -2}, {70, 40}), Code("21030"),
             {.size = 25, .align = Anchor::Left});
    // Aligned right, so that the number ends just before the arrow however many digits it has. It
    // ends at 132, the arrow takes 140 to 176 and the next level starts at 184, with gaps of 8.
    popup._curLevelText = &AddLabel(row, "Current", At(Anchor::Left, {72, 0}, {60, 56}), {},
                                    {.size = 44, .align = Anchor::Right});
    AddIcon(row, "Arrow", At(Anchor::Left, {140, 0}, {36, 36}), "icon_arrow_right");
    popup._nextLevelText =
        &AddLabel(row, "Next", Stretch({.left = 184}), {}, {44, Palette::kSun, Anchor::Left});
}

void AddExperience(ItemUpgradePopup& popup, UiParent parent) {
    Image& bar = AddBar(parent, "Experience", Across(Anchor::Bottom, 6, 42), Palette::kSky);
    popup._proressImage = &bar;
    // The two numbers meet at the slash: the held amount ends at 46% of the bar, the needed one
    // starts at 54%, and the slash is centred in the space between. It therefore stays put when
    // the digits change.
    popup._curExpText =
        &AddLabel(bar, "Held", Between({0, 0}, {0.46f, 1}), {}, {23, Color::White, Anchor::Right});
    AddLabel(bar, "Slash", Stretch(), "/", {.size = 23});
    popup._needExpText =
        &AddLabel(bar, "Needed", Between({0.54f, 0}, {1, 1}), {}, {23, Color::White, Anchor::Left});
}

void AddTarget(ItemUpgradePopup& popup, UiParent body) {
    SceneObject& target = AddElement(body, "Target", InColumn(0, 116));
    // Unlike the material slots, this one is given neither a tap handler nor a pointer to the
    // popup.
    popup._currentUpgradeTargetBox = &AddItemSlot(target, "Slot", At(Anchor::Left, {2, 0}, {112, 112}));
    SceneObject& progress = AddElement(target, "Progress", Stretch({.left = 132}));
    AddLevels(popup, progress);
    AddExperience(popup, progress);
}

// Names and values are columns of their own, so that the rows that show stay in the middle of the card.
void AddStatRows(ItemUpgradePopup& popup, UiParent body) {
    const Image& card = AddPanel(body, "Stats", InColumn(130, 132), PanelLook::Well);
    const LayoutGroup& names =
        AddGroup(card, "Names", Between({0.04f, 0}, {0.6f, 1}), LayoutGroup::Flow::Column, {});
    const LayoutGroup& values =
        AddGroup(card, "Values", Between({0.6f, 0}, {0.96f, 1}), LayoutGroup::Flow::Column, {});
    for (int row = 0; row < kStatRows; ++row) {
        // A name and its value share an entry but stand in separate columns, so they must be shown
        // or hidden together. Hiding just one would shift its column and set names beside the
        // wrong values. Three rows of 39 take 117 of the card's 132.
        popup.itemUpgradeOptionArray.push_back({
            .nameText =
                &AddLabel(names, Format("Name{}", row), Sized({226, 39}), {},
                          {.size = 23, .color = Palette::kLilac, .align = Anchor::Left, .isOutlined = false}),
            .valueText = &AddLabel(values, Format("Value{}", row), Sized({148, 39}), {},
                                   {.size = 25, .align = Anchor::Right, .isOutlined = false}),
        });
    }
}

SceneObject& AddMaterialSlots(ItemUpgradePopup& popup, UiParent body) {
    // One parent for the heading and the slots, so that the popup can switch both through
    // _gearOnly.
    SceneObject& feeding = AddElement(body, "Feeding");
    AddLabel(feeding, "Heading", InColumn(272, 34), Code("21031"), {.size = 22, .color = Palette::kCream});
    // Five slots of 74 and four gaps of 9 make 406, which just fits the column's 410. Another slot
    // would need smaller ones.
    const LayoutGroup& row =
        AddGroup(feeding, "Materials", InColumn(312, 76), LayoutGroup::Flow::Row, {9, 0});
    for (int i = 0; i < kMaterialSlots; ++i) {
        EquipedItemBox& slot = AddItemSlot(row, Format("Material{}", i), Sized({74, 74}));
        // The slot's tap handler, bound below, is a method of the slot, so this pointer is its way
        // back to the popup. The slots are then listed from left to right.
        slot._upgradePopup = &popup;
        BindTap(slot, &EquipedItemBox::OnTouchAddedBox);
        popup._upgradeDeleteBoxList.push_back(&slot);
    }
    return feeding;
}

// In the material slots' place.
SceneObject& AddWeaponNote(UiParent body) {
    // Its heading has the same place as the one over the material slots, so the two groups would
    // overlap if both were shown.
    SceneObject& note = AddElement(body, "WeaponNote");
    AddLabel(note, "Heading", InColumn(272, 34), Code("21034"), {.size = 22, .color = Palette::kCream});
    AddLabel(note, "Advice", InColumn(306, 54), Code("21035"),
             {.size = 20, .color = Palette::kLilac, .wraps = true, .isOutlined = false});
    AddLabel(note, "Reminder", InColumn(362, 28), Code("21036"),
             {.size = 20, .color = Palette::kLilac, .isOutlined = false});
    return note;
}

// The spare gear, which is offered for a weapon too, though only gear takes it.
void AddSpares(ItemUpgradePopup& popup, UiParent body) {
    // The left inset is the column's 410 and a gap of 18, so the list takes whatever width
    // remains.
    const Image& well = AddPanel(body, "Well", Stretch({.left = kColumnWidth + 18}), PanelLook::Well);
    popup._list =
        AddItemList(well, AddHint(well, "NoSpares", "chest_item_closed", Code("21032"), Code("21033")));
}

void AddUpgradeButton(ItemUpgradePopup& popup, UiParent body) {
    Button& button = AddButton(body, "Upgrade", At(Anchor::BottomLeft, {}, {kColumnWidth, 92}), {},
                               [&popup] { popup.OnTouchUpgradeButton(); });
    // The label is added by hand to make room for the price. The tag takes 166 and stands 20 from
    // the right edge, so an inset of 196 leaves 10 between them.
    AddLabel(button, "Label", Stretch({20, 14, 196, 7}), Code("21023"), {.size = 34});
    const Image& tag = AddPanel(button, "Price", At(Anchor::Right, {-20, 4}, {166, 52}), PanelLook::Well);
    popup._upgradeButton = &button;
    popup._buttonCoinIcon = &AddIcon(tag, "Coin", At(Anchor::Left, {6, 0}, {44, 44}), "icon_coin");
    popup._requireText = &AddLabel(tag, "Amount", Stretch({.left = 52, .right = 12}), {}, {.size = 30});
}

}  // namespace

ItemUpgradePopup& AddUpgradePopup(UiParent canvas) {
    const PopupFrame frame = AddPopupFrame(canvas, "UpgradePopup", {}, {900, 600});
    ItemUpgradePopup& popup = AddPopup<ItemUpgradePopup>(frame);
    popup.isSimpleClosable = false;
    popup._itemNameText = &frame.title;
    AddTarget(popup, frame.body);
    AddStatRows(popup, frame.body);
    // This group and the next take the same room. Both are built here, and the popup has to show
    // the one that suits the item.
    popup._gearOnly = &AddMaterialSlots(popup, frame.body);
    popup._weaponOnly = &AddWeaponNote(frame.body);
    AddSpares(popup, frame.body);
    AddUpgradeButton(popup, frame.body);
    return popup;
}

}  // namespace thicket
