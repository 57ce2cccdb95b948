// The equipment screen, reached from the main menu with gear that the test has given the Player().
#pragma once

#include <string>
#include <vector>

#include "data/equip_data.h"
#include "lobby/equipment/item_box.h"
#include "support/lobby_test.h"

namespace thicket {

class EquipmentTest : public LobbyTest {
protected:
    using Texts = std::vector<std::string>;

    // A constructor may set the cells that its tests reckon with, however the shipped tables are tuned.
    void SetUp() override {
        Restart();
        EnterMenu();
    }

    static EquipData Give(EquipType type, int number, int level = 1);
    // More than the list shows at once.
    static std::vector<EquipData> GiveManyHelmets() {
        std::vector<EquipData> helmets(80);
        for (EquipData& helmet : helmets) helmet = Give(EquipType::HELMET, 1);
        return helmets;
    }
    void OpenScreen() { Tap("Equipment"); }
    // Drags the list down by one of its many helmets, and lets it settle.
    void ScrollDown(const std::vector<EquipData>& helmets) {
        Drag(TileOf(helmets[12]), TileOf(helmets[12]) + Vector2(0, 200));
        RunFor(1);
    }

    // The tiles of the screen's list, or of the upgrade popup's.
    static Texts SpriteKeysIn(std::string_view list);
    static Vector2 TileOf(const EquipData& item, std::string_view list = "Inventory");
    static Texts MarksOn(const EquipData& item, std::string_view list = "Inventory");  // Those that show.
    static std::size_t TilesMadeIn(std::string_view list) {
        return Element(list).FindAllInTree<ItemBox>().size();
    }

    static bool IsWorn(const EquipData& item) { return Player().IsEquipped(item.instanceCode); }
    static std::string HeldIn(std::string_view slot);  // The sprite key, or "" when it is empty.
    static Texts TextsUnder(std::string_view path);    // Of the labels that show.
    static Texts SpritesOf(std::initializer_list<std::string_view> images);
};

}  // namespace thicket
