/*
 * Builds the page that shows the chosen fighter: a painted meadow, the portrait, a heading with
 * level, name and cards, the equipment slots and the button that changes the fighter. A table
 * describes the slots, and one function turns each entry into a slot, its caption and, for gear, a
 * mark that shows where to drop. The widgets are handed to ItemEquipPage, which holds them for
 * later updates. Pieces are added from back to front, so moving a call changes what covers what.
 */
#include "content/lobby/equipment/fighter_page.h"

#include "content/lobby/equipment/item_tiles.h"
#include "content/ui/elements.h"
#include "content/ui/lobby_frame.h"
#include "lobby/equipment/item_equip_page.h"
#include "lobby/equipment/item_select_scene.h"

namespace thicket {
namespace {

constexpr Color kSkyColor = Color::Hex(0x80D0FF);
constexpr Color kHillColor = Color::Hex(0x62BE6A);
constexpr Color kGrassColor = Color::Hex(0x86D454);
constexpr float kSlotSide = 94;
constexpr float kSlotsTop = 86;
constexpr float kRowPitch = 134;
constexpr float kLeftColumn = 0.145f;  // Shares of the page's width.
constexpr float kRightColumn = 1 - kLeftColumn;

// The column is a share of the page's width, and the row counts down from 0 at the top.
struct SlotPlan {
    const char* name;
    EquipType type;
    const char* captionCode;
    std::string_view ghost;  // None for a weapon, which is always there.
    float column;
    float row;
};

// The order here becomes the order of _equippedItemBoxList, in which the weapons come first though
// they stand in the lowest row. The place on the page depends on column and row alone.
constexpr SlotPlan kSlots[] = {
    {"SlotWeapon1", EquipType::WEAPON1, "21010", {}, kLeftColumn, 2},
    {"SlotWeapon2", EquipType::WEAPON2, "21011", {}, kRightColumn, 2},
    {"SlotHelmet", EquipType::HELMET, "21012", "slot_helmet", kLeftColumn, 0},
    {"SlotArmor", EquipType::ARMOR, "21013", "slot_armor", kLeftColumn, 1},
    {"SlotShoes", EquipType::SHOES, "21014", "slot_shoes", kRightColumn, 1},
    {"SlotAccessary", EquipType::ACCESSARY, "21015", "slot_accessary", kRightColumn, 0},
};

SceneObject& AddDropMark(UiParent page, const Placement& slot) {
    SceneObject& mark = AddElement(page, "DropMark", slot);
    // Negative insets reach beyond the slot: the glow is 94 + 2 * 56 = 206 wide and the ring 94 +
    // 2 * 9 = 112, so both show round the slot that covers their middle.
    AddImage(mark, "Glow", Stretch(-56), "soft_glow", Palette::kSun);
    AddImage(mark, "Ring", Stretch(-9), "panel_outline", Palette::kSun);
    mark.SetActive(false);
    return mark;
}

EquipedItemBox& AddSlot(UiParent page, const SlotPlan& plan) {
    const Vector2 anchor(plan.column, 1);
    // The slot's centre, measured from the page's top, where up is positive. Row 1 gives -86 - 134
    // - 47 = -267.
    const float middle = -kSlotsTop - plan.row * kRowPitch - kSlotSide / 2;
    const Placement placement{anchor, anchor, {0, middle}, Vector2(kSlotSide)};
    // Made before the slot so that it lies beneath. A weapon's plan has no ghost and so gets no
    // mark, which leaves _dropMark null: code that uses it must allow for that.
    SceneObject* dropMark = plan.ghost.empty() ? nullptr : &AddDropMark(page, placement);
    EquipedItemBox& slot = AddItemSlot(page, plan.name, placement, plan.ghost);
    slot.Object().Get<Image>().color = Palette::kPlum;
    slot.targetType = plan.type;
    slot._dropMark = dropMark;
    BindTap(slot, &EquipedItemBox::OnTouchBox);
    // The caption's centre is 60 below the slot's, so its 24 of height start 1 below the slot's
    // edge and end 15 above the next row.
    AddLabel(page, "Caption", {anchor, anchor, {0, middle - 60}, {112, 24}}, Code(plan.captionCode),
             {.size = 19});
    return slot;
}

void AddHeading(ItemEquipPage& page) {
    SceneObject& heading = AddElement(page, "Heading", Across(Anchor::Top, -16, 60, 18));
    page._levelText = &AddLevelBadge(heading, At(Anchor::Left, {}, {58, 58}));
    page._nameText =
        &AddLabel(heading, "Name", Stretch({.left = 68, .right = 140}), {}, {38, Color::White, Anchor::Left});
    page._cardCountText = &AddCounter(heading, "Cards", At(Anchor::Right, {}, {124, 44}), "icon_card");
    // AddCounter hands back the text, so the icon beside it is looked up by name. An object called
    // "Icon" must exist under the heading, because the result is dereferenced at once.
    page._characterCardImage = &heading.FindDescendant("Icon")->Get<Image>();
}

// A glimpse of the main menu's clearing.
void AddMeadow(UiParent page) {
    const Image& sky = AddImage(page, "Sky", Stretch({4, 12, 4, 4}), "panel_rounded", kSkyColor);
    AddImage(sky, "Sunlight", Between({0.1f, 0.2f}, {0.9f, 1}), "soft_glow", Color::White.WithAlpha(0.7f));
    // Both anchors are on the bottom edge, so the insets are heights above it: this hill spans 150
    // to 296. Its foot disappears behind the grass and the horizon, which are added later.
    AddImage(sky, "FarHill", Between({0, 0}, {0.7f, 0}, {.bottom = 150, .top = -296}), "plain_circle",
             kHillColor);
    AddImage(sky, "NearHill", Between({0.4f, 0}, {1, 0}, {.bottom = 166, .top = -280}), "plain_circle",
             kHillColor);
    AddImage(sky, "Grass", Across(Anchor::Bottom, 0, 200), "panel_rounded", kGrassColor);
    // A flat strip from 170 to 236. It covers the rounded upper corners of the grass, which ends
    // at 200, and gives the meadow a straight edge.
    AddImage(sky, "Horizon", Across(Anchor::Bottom, 170, 66), {}, kGrassColor).isPlain = true;
}

// The portrait stands on the sand whatever room the slots leave it.
void AddPortrait(ItemEquipPage& page) {
    // The columns mark the slots' centres, so half a slot and 2 more keep the portrait clear of
    // them. The stage's top inset of 84 clears the heading, which ends at 76, and the bottom one
    // of 128 clears the button, which ends at 102.
    const float beside = kSlotSide / 2 + 2;
    SceneObject& stage =
        AddElement(page, "Stage", Between({kLeftColumn, 0}, {kRightColumn, 1}, {beside, 128, beside, 84}));
    AddImage(stage, "Sand", Between({0.08f, 0}, {0.92f, 0.2f}, {.bottom = -12}), "plain_circle",
             Palette::kSand);
    page._currentCharacterImage = &AddIcon(stage, "Portrait", Stretch());
    page._currentCharacterImage->alignment = ShareOf(Anchor::Bottom);
}

}  // namespace

ItemEquipPage& AddFighterPage(UiParent canvas, const Placement& placement, ItemSelectScene& screen) {
    ItemEquipPage& page = AddPanel(canvas, "Page", placement, PanelLook::Dusk).Object().Add<ItemEquipPage>();
    // Taken over from the screen, whose _spriteStorage must therefore be set before the page is
    // built.
    page._spriteStorage = screen._spriteStorage;
    AddMeadow(page);
    AddPortrait(page);
    AddHeading(page);
    for (const SlotPlan& plan : kSlots) page._equippedItemBoxList.push_back(&AddSlot(page, plan));
    AddCustomButton(
        page, "ChangeFighter", At(Anchor::Bottom, {0, 24}, {330, 78}),
        {.color = ButtonColor::Blue, .text = Code("21003"), .icon = "icon_fighters", .textSize = 28},
        [&screen] { screen.OnTouchCharChangeButton(); });
    return page;
}

}  // namespace thicket
