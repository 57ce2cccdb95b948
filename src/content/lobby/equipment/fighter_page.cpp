#include "content/lobby/equipment/fighter_page.h"

#include "content/lobby/equipment/item_tiles.h"
#include "content/ui/elements.h"
#include "content/ui/lobby_frame.h"
#include "lobby/equipment/item_equip_page.h"
#include "lobby/equipment/item_select_scene.h"

namespace thicket {
namespace {

constexpr float kSlotSide = 94;
constexpr float kSlotsTop = 90;
constexpr float kRowPitch = 128;
constexpr float kLeftColumn = 0.16f;  // Shares of the page's width.
constexpr float kRightColumn = 1 - kLeftColumn;

struct SlotPlan {
    const char* name;
    EquipType type;
    const char* captionCode;
    std::string_view ghost;  // None for a weapon, which is always there.
    float column;
    float row;
};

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
    AddImage(mark, "Glow", Stretch(-56), "soft_glow", Palette::kSun);
    AddImage(mark, "Ring", Stretch(-9), "panel_outline", Palette::kSun);
    mark.SetActive(false);
    return mark;
}

EquipedItemBox& AddSlot(UiParent page, const SlotPlan& plan) {
    const Vector2 anchor(plan.column, 1);
    const float middle = -kSlotsTop - plan.row * kRowPitch - kSlotSide / 2;
    const Placement placement{anchor, anchor, {0, middle}, Vector2(kSlotSide)};
    SceneObject* dropMark = plan.ghost.empty() ? nullptr : &AddDropMark(page, placement);
    EquipedItemBox& slot = AddItemSlot(page, plan.name, placement, plan.ghost);
    slot.targetType = plan.type;
    slot._dropMark = dropMark;
    BindTap(slot, &EquipedItemBox::OnTouchBox);
    AddLabel(page, "Caption", {anchor, anchor, {0, middle - 63}, {112, 24}}, Code(plan.captionCode),
             {.size = 18, .color = Palette::kCream});
    return slot;
}

void AddHeading(ItemEquipPage& page) {
    SceneObject& heading = AddElement(page, "Heading", Across(Anchor::Top, -16, 60, 18));
    const Image& badge =
        AddImage(heading, "Badge", At(Anchor::Left, {}, {58, 58}), "round_badge", Palette::kSky);
    page._levelText = &AddLabel(badge, "Level", Stretch(7), {}, {.size = 28});
    page._nameText =
        &AddLabel(heading, "Name", Stretch({.left = 68, .right = 140}), {}, {38, Color::White, Anchor::Left});
    page._cardCountText = &AddCounter(heading, "Cards", At(Anchor::Right, {}, {124, 44}), "icon_card");
    page._characterCardImage = &heading.FindDescendant("Icon")->Get<Image>();
}

void AddPortrait(ItemEquipPage& page) {
    SceneObject& stage = AddElement(page, "Stage", Between({0.2f, 0}, {0.8f, 1}, {.bottom = 120, .top = 84}));
    AddIcon(stage, "Glow", Stretch(-50), "soft_glow").color = Palette::kCream.WithAlpha(0.45f);
    page._currentCharacterImage = &AddIcon(stage, "Portrait", Stretch());
}

}  // namespace

ItemEquipPage& AddFighterPage(UiParent canvas, const Placement& placement, ItemSelectScene& screen) {
    ItemEquipPage& page = AddPanel(canvas, "Page", placement, PanelLook::Dusk).Object().Add<ItemEquipPage>();
    page._spriteStorage = screen._spriteStorage;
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
