/*
 * Implements the helpers with which the equipment tests give gear and read the screen. They look
 * elements up by name or path and pass over tiles and labels that are not running, so the results
 * hold what shows, in tree order. Items are matched by instance code, which tells two of the same
 * kind apart.
 */
#include "lobby/equipment/equipment_test.h"

#include "lobby/equipment/equiped_item_box.h"
#include "lobby/equipment/item_box.h"
#include "platform/ui/text.h"

namespace thicket {

// New gear starts at level 1, hence level - 1 steps. The result is a copy: later changes to the
// player's item don't reach it.
EquipData EquipmentTest::Give(EquipType type, int number, int level) {
    const std::string code = Player().AddNewEquipData(type, number, false)->instanceCode;
    return EquipData(*Player().LevelUpEquipData(code, level - 1, 0));
}

EquipmentTest::Texts EquipmentTest::SpriteKeysIn(std::string_view list) {
    Texts keys;
    for (const ItemBox* tile : Element(list).FindAllInTree<ItemBox>()) {
        if (tile->IsRunning()) keys.push_back(tile->equipData->spriteKey);
    }
    return keys;
}

namespace {

// Throws when no running tile holds the item, so a test fails here and not on a wrong position.
const ItemBox& ShownTileOf(const EquipData& item, std::string_view list) {
    for (const ItemBox* tile : Fingers::Element(list).FindAllInTree<ItemBox>()) {
        if (tile->IsRunning() && tile->equipData->instanceCode == item.instanceCode) return *tile;
    }
    throw std::runtime_error(item.spriteKey + " has no tile");
}

}  // namespace

Vector2 EquipmentTest::TileOf(const EquipData& item, std::string_view list) {
    return CenterOf(ShownTileOf(item, list).Object());
}

EquipmentTest::Texts EquipmentTest::MarksOn(const EquipData& item, std::string_view list) {
    Texts marks;
    for (const auto& child : ShownTileOf(item, list).Object().Children()) {
        const bool isMark = child->Name() == "Shade" || child->Name() == "Equipped" ||
                            child->Name() == "Material" || child->Name() == "Target";
        if (isMark && child->IsActive()) marks.push_back(child->Name());
    }
    return marks;
}

std::string EquipmentTest::HeldIn(std::string_view slot) {
    const SceneObject& object = Element(slot);
    // The face is checked first, because value() would throw for a slot without an item.
    if (!object.FindDescendant("Face")->IsActive()) return "";
    return object.Get<EquipedItemBox>().equipData.value().spriteKey;
}

EquipmentTest::Texts EquipmentTest::TextsUnder(std::string_view path) {
    Texts texts;
    for (const Text* label : Element(path).FindAllInTree<Text>()) {
        if (label->IsRunning()) texts.push_back(label->text);
    }
    return texts;
}

EquipmentTest::Texts EquipmentTest::SpritesOf(std::initializer_list<std::string_view> images) {
    Texts names;
    for (const std::string_view image : images) names.push_back(PictureAt(image));
    return names;
}

}  // namespace thicket
