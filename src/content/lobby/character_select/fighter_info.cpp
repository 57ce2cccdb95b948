/*
 * Lays out the panels round the centred fighter and hands their changing parts to the screen
 * controller. Fixed captions are given their text codes here, while names, values and most icons
 * start empty and are reached through the pointers stored in the controller. The abilities and the
 * select button share the bottom row; the stats and the progress panel stand above it on either
 * side, with the name plate between them. Touches on the buttons call back into the controller,
 * which must therefore outlive them.
 */
#include "content/lobby/character_select/fighter_info.h"

#include "content/ui/elements.h"
#include "content/ui/lobby_frame.h"
#include "lobby/character_select/character_select_scene.h"

namespace thicket {
namespace {

constexpr float kGap = 8;
constexpr float kBottomMargin = 14;
constexpr float kBottomRowHeight = 134;
constexpr float kSelectWidth = 190;
// 14 + 134 + 8 = 156, so the upper panels clear the bottom row by one gap.
constexpr float kUpperRowY = kBottomMargin + kBottomRowHeight + kGap;
const Vector2 kSidePanelSize(312, 170);

constexpr float kStatSize = 21;
constexpr float kStatPitch = kStatSize * 1.25f;  // That of a text's lines, since the damage takes two rows.

// A finger on a panel, or one that slips off a button, does not turn the ring behind it.
Image& AddSolidPanel(UiParent parent, std::string name, const Placement& placement,
                     PanelLook look = PanelLook::Plum) {
    Image& panel = AddPanel(parent, std::move(name), placement, look);
    panel.takesTouches = true;
    return panel;
}

void AddNamePlate(SceneObject& info, CharacterSelectScene& screen) {
    const Image& plate =
        AddImage(info, "NamePlate", At(Anchor::Bottom, {6, kUpperRowY + 6}, {236, 54}), "bar_track");
    // The level badge starts 14 outside the plate's left edge and is 68 wide, so it ends at 54,
    // where the name begins.
    screen._nameText = &AddLabel(plate, "Name", Stretch({.left = 54, .right = 22}), "", {.size = 34});
    screen._levelText = &AddLevelBadge(plate, At(Anchor::Left, {-14, 0}, {68, 68}));
    screen._charNameUIObject = &plate.Object();
}

// Rows count from 0 at the top. With a pitch of 26.25, row 4 starts 121 below the panel's top and
// ends at 147.25, inside its height of 170. The line is returned so that a value can be added
// beside the caption, which ends at 101 where the value begins at 106.
SceneObject& AddStatRow(const Image& panel, std::string name, float row, const char* icon, const char* code) {
    SceneObject& line =
        AddElement(panel, std::move(name), Across(Anchor::Top, -16 - kStatPitch * row, kStatPitch, 16));
    AddIcon(line, "Icon", At(Anchor::Left, {}, Vector2(kStatPitch)), icon);
    AddLabel(line, "Caption", At(Anchor::Left, {31, 0}, {70, kStatPitch}), Code(code),
             {.size = 18, .color = Palette::kLilac, .align = Anchor::Left, .isOutlined = false});
    return line;
}

// The box reaches down over rowsBelow further rows by means of a negative bottom inset. Aligning
// to the top keeps the first line of text on its own row, and the pitch, being the height of a
// text line, puts the second on the next caption's row.
Text& AddStatValue(SceneObject& line, float rowsBelow = 0) {
    return AddLabel(line, "Value", Stretch({.left = 106, .bottom = -kStatPitch * rowsBelow, .top = 2}), "",
                    {.size = kStatSize, .align = Anchor::TopRight, .isOutlined = false});
}

void AddStats(SceneObject& info, CharacterSelectScene& screen) {
    const Image& panel =
        AddSolidPanel(info, "Stats", At(Anchor::BottomLeft, {kScreenMargin, kUpperRowY}, kSidePanelSize));
    screen._hpText = &AddStatValue(AddStatRow(panel, "Health", 0, "icon_heart", "24010"));
    // One text serves two rows: its second line stands beside the ThrowDamage caption, which for
    // that reason gets no value of its own.
    screen._damageText = &AddStatValue(AddStatRow(panel, "Damage", 1, "icon_sword", "24011"), 1);
    AddStatRow(panel, "ThrowDamage", 2, "icon_bomb", "24012");
    screen._speedText = &AddStatValue(AddStatRow(panel, "Speed", 3, "icon_speed", "24013"));
    screen._criticalText = &AddStatValue(AddStatRow(panel, "Critical", 4, "icon_critical", "24014"));
}

// The parts of a card that differ from fighter to fighter; the objects themselves belong to the
// scene.
struct AbilityCard {
    Image* icon;
    Text* name;
    Text* description;
};

// The column is a float, so column / 3 keeps its fraction: column 1 spans from 1/3 to 2/3 of the
// row. Each card gives up 8 on its right, the last one too, which leaves the gap before the select
// button.
AbilityCard AddAbilityCard(SceneObject& row, std::string name, float column, const char* kindCode) {
    const Placement third = Between({column / 3, 0}, {(column + 1) / 3, 1}, {.right = kGap});
    const Image& card = AddSolidPanel(row, std::move(name), third, PanelLook::Cream);
    // The bottom insets of this label and the name are taken from the row's height, 134 - 28 = 106
    // and 134 - 56 = 78, so both lines stay near the card's top if the row is made taller.
    AddLabel(card, "Kind", Stretch({72, kBottomRowHeight - 28, 14, 12}), Code(kindCode),
             {.size = 16, .color = Palette::kDusk, .align = Anchor::Left, .isOutlined = false});
    return {
        &AddIcon(card, "Icon", At(Anchor::TopLeft, {12, -8}, {52, 52})),
        &AddLabel(card, "Name", Stretch({72, kBottomRowHeight - 56, 14, 29}), "",
                  {.size = 22, .color = Palette::kInk, .align = Anchor::Left, .isOutlined = false}),
        &AddLabel(card, "Description", Stretch({15, 17, 13, 62}), "",
                  {.size = 18,
                   .color = Palette::kPlum,
                   .align = Anchor::TopLeft,
                   .wraps = true,
                   .isOutlined = false}),
    };
}

void AddAbilities(SceneObject& info, CharacterSelectScene& screen) {
    SceneObject& strip =
        AddElement(info, "Abilities", Across(Anchor::Bottom, kBottomMargin, kBottomRowHeight, kScreenMargin));
    // Leaves the strip's right end free for the select button, which has the same width and the
    // same margin to the screen's edge.
    SceneObject& row = AddElement(strip, "Cards", Stretch({.right = kSelectWidth}));
    // The last three parameters are references to the controller's own pointers, so assigning to
    // them fills the controller.
    const auto add = [&](const char* name, float column, const char* kindCode, Image*& icon, Text*& title,
                         Text*& text) {
        const AbilityCard card = AddAbilityCard(row, name, column, kindCode);
        icon = card.icon;
        title = card.name;
        text = card.description;
    };
    // The two weapon cards reuse the codes of the Damage and ThrowDamage captions, so a change to
    // either wording shows in both places.
    add("MainWeapon", 0, "24011", screen._fwIconImage, screen._fwNameText, screen._fwInfoText);
    add("SubWeapon", 1, "24012", screen._swIconImage, screen._swNameText, screen._swInfoText);
    add("Skill", 2, "24015", screen._skIconImage, screen._skNameText, screen._skInfoText);
}

void AddProgress(SceneObject& info, CharacterSelectScene& screen) {
    const Image& panel = AddSolidPanel(info, "Progress",
                                       At(Anchor::BottomRight, {-kScreenMargin, kUpperRowY}, kSidePanelSize));
    screen._charCardUIObject = &panel.Object();
    screen._cardImage = &AddIcon(panel, "Card", At(Anchor::TopLeft, {14, -13}, {90, 112}));
    screen._cardCountText =
        &AddCounter(panel, "CardCount", At(Anchor::TopRight, {-16, -16}, {174, 36}), "icon_card");
    screen._levelUpButton = &AddButton(panel, "LevelUp", At(Anchor::TopRight, {-14, -58}, {186, 70}),
                                       {.text = Code("24002"), .icon = "icon_upgrade", .textSize = 26},
                                       [&screen] { screen.OnTouchLevelupButton(); });

    // The three footnotes occupy the same strip at the panel's bottom, so no more than one can be
    // legible at a time. The requirement is kept as a text because its words change; the other two
    // have fixed words and are kept as objects to show or hide.
    const auto addFootnote = [&](const char* name, const Wording& wording, Color color) -> Text& {
        return AddLabel(panel, name, Across(Anchor::Bottom, 17, 24, 14), wording,
                        {.size = 19, .color = color, .isOutlined = false});
    };
    screen._levelRequireText = &addFootnote("Requirement", "", Palette::kCream);
    screen._lockedNotice = &addFootnote("Locked", Code("24022"), Palette::kSun).Object();
    screen._topLevelNotice = &addFootnote("TopLevel", Code("24023"), Palette::kSun).Object();
}

}  // namespace

void AddFighterInfo(SceneObject& canvas, CharacterSelectScene& screen) {
    SceneObject& info = AddElement(canvas, "FighterInfo");
    screen._charInfoCanvas = &info;
    AddNamePlate(info, screen);
    AddStats(info, screen);
    AddAbilities(info, screen);
    AddProgress(info, screen);
    screen._selectButton =
        &AddButton(info, "Select",
                   At(Anchor::BottomRight, {-kScreenMargin, kBottomMargin}, {kSelectWidth, kBottomRowHeight}),
                   {.color = ButtonColor::Yellow, .text = Code("24001"), .textSize = 38},
                   [&screen] { screen.OnTouchSelectButton(); });
}

}  // namespace thicket
