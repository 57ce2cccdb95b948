/*
 * Builds the popup that describes an item, with its stat lines, option tiles and buttons, and the
 * smaller one that describes a single option. The builders here create the widgets and store
 * pointers to them in the popup object, whose own methods fill them in later, so the texts start
 * empty or as a dash. Taps go the other way: the buttons' handlers hold references to the popup or
 * the screen, so both must live as long as the buttons do.
 */
#include "content/lobby/equipment/detail_popups.h"

#include "content/lobby/equipment/item_tiles.h"
#include "content/ui/elements.h"
#include "content/ui/popup_frame.h"
#include "lobby/equipment/equip_option_popup.h"
#include "lobby/equipment/equip_popup.h"
#include "lobby/equipment/item_select_scene.h"
#include "platform/format.h"

namespace thicket {
namespace {

constexpr int kStatLines = 3;
constexpr std::size_t kOptionRows = 3;
constexpr float kFaceSide = 156;
constexpr float kOptionSide = 116;
constexpr float kBodyWidth = 672;
constexpr float kButtonHeight = 88;

// The picture at the top left of a popup, and the cream card beside it.
ItemFace AddPicture(UiParent body) {
    return AddItemFace(body, "Picture", At(Anchor::TopLeft, {}, Vector2(kFaceSide)));
}

Image& AddCard(UiParent body) {
    // Both anchors lie on the body's top edge, so the height comes from the inset: a bottom of
    // -156 puts the lower edge 156 below the top, level with the picture. The left inset of 172
    // leaves a gap of 16 beside it.
    return AddPanel(body, "Card", Between({0, 1}, {1, 1}, {.left = kFaceSide + 16, .bottom = -kFaceSide}),
                    PanelLook::Cream);
}

void AddStatLines(EquipPopup& popup, UiParent card) {
    const LayoutGroup& lines = AddGroup(card, "Stats", Stretch({.bottom = 6}), LayoutGroup::Flow::Column, {});
    for (int line = 0; line < kStatLines; ++line) {
        // Pushed from top to bottom, so an index in _optionTextArray is also the line's place on
        // the card. Three lines of 42 take 126 of the 150 that the group has.
        popup._optionTextArray.push_back(
            &AddLabel(lines, Format("Stat{}", line), Sized({460, 42}), {},
                      {.size = 29, .color = Palette::kInk, .isOutlined = false}));
    }
}

EquipPopup::OptionRow AddOptionRow(UiParent rows, std::size_t index, ItemSelectScene& screen) {
    // The index is copied into the handler, and it must equal the row's place in
    // _subOptionObjectArray, because the screen is told nothing else about which option was
    // tapped.
    const Button& button =
        AddButton(rows, Format("Option{}", index), Sized(Vector2(kOptionSide)), {.color = ButtonColor::Plum},
                  [&screen, index] { screen.OnTouchEquipOptionButton(index); });
    return {.object = &button.Object(), .face = AddItemFace(button, "Picture", Stretch({10, 10, 10, 14}))};
}

// A grid as tall as its rows, so that the picture and the card stand in the middle when none shows.
void AddOptions(EquipPopup& popup, UiParent details, ItemSelectScene& screen) {
    LayoutGroup& rows =
        AddGroup(details, "Options", Sized({kBodyWidth, 0}), LayoutGroup::Flow::Grid, {28, 0});
    // The group is made with no height and gets it from its rows. Three tiles of 116 with two gaps
    // of 28 need 404, so they fit side by side in 672.
    rows.sizesItself = true;
    rows.evensRows = true;
    for (std::size_t i = 0; i < kOptionRows; ++i) {
        popup._subOptionObjectArray.push_back(AddOptionRow(rows, i, screen));
    }
}

// A double tap must cost nothing. So Remove never lies over a tile or a gear slot, whose tap opens this
// popup, and Upgrade never over the next popup's button that pays.
void AddButtons(EquipPopup& popup, UiParent body) {
    // The three buttons and two gaps fill the body's width exactly: 112 + 264 + 264 + 2 * 16 =
    // 672. A wider button has to take its room from another.
    const LayoutGroup& row =
        AddGroup(body, "Buttons", Across(Anchor::Bottom, 0, kButtonHeight), LayoutGroup::Flow::Row, {16, 0});
    AddButton(row, "Remove", Sized({112, kButtonHeight}),
              {ButtonColor::Red, Code("21022"), "icon_trash", 19, true},
              [&popup] { popup.OnTouchRemoveButton(); });
    // The caption is plain text, not a code like its neighbours', and its label is kept so that
    // the popup can replace the dash.
    popup._equipButton = &AddButton(row, "Equip", Sized({264, kButtonHeight}), {.text = "-", .textSize = 32},
                                    [&popup] { popup.OnTouchEquipButton(); });
    popup._equipText = &LabelOf(*popup._equipButton);
    popup._upgradeButton = &AddButton(row, "Upgrade", Sized({264, kButtonHeight}),
                                      {ButtonColor::Orange, Code("21023"), "icon_upgrade", 32},
                                      [&popup] { popup.OnTouchUpgradeButton(); });
}

}  // namespace

EquipPopup& AddEquipPopup(UiParent canvas, ItemSelectScene& screen) {
    const PopupFrame frame = AddPopupFrame(canvas, "EquipPopup", {}, {720, 540});
    EquipPopup& popup = AddPopup<EquipPopup>(frame);
    // Read once, here, so the screen's page must be built before this popup.
    popup._equipPage = screen._equipPage;
    popup._nameText = &frame.title;
    // The buttons' 88 and a gap of 14 are kept free at the bottom.
    const LayoutGroup& details = AddGroup(frame.body, "Details", Stretch({.bottom = kButtonHeight + 14}),
                                          LayoutGroup::Flow::Column, {0, 26});
    SceneObject& top = AddElement(details, "Top", Sized({kBodyWidth, kFaceSide}));
    popup._face = AddPicture(top);
    AddStatLines(popup, AddCard(top));
    AddOptions(popup, details, screen);
    AddButtons(popup, frame.body);
    return popup;
}

EquipOptionPopup& AddOptionDetailPopup(UiParent canvas) {
    const PopupFrame frame = AddPopupFrame(canvas, "OptionDetailPopup", {}, {640, 264});
    EquipOptionPopup& popup = AddPopup<EquipOptionPopup>(frame);
    popup._nameText = &frame.title;
    popup._face = AddPicture(frame.body);
    popup._optionText =
        &AddLabel(AddCard(frame.body), "Description", Stretch({24, 20, 24, 14}), {}, kInkText);
    return popup;
}

}  // namespace thicket
