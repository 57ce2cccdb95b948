/*
 * Drags a tile of shoes with finger 0 and checks at each stop, before the finger lifts, that the
 * carried picture's centre is within 0.5 of the touch point.
 */
#include "support/lobby_test.h"

namespace thicket {
namespace {

using EquipmentScene = LobbyTest;

TEST_F(EquipmentScene, TheCarriedItemShowsUnderTheFingerWhereverItGoes) {
    EnterMenu();
    Player().AddNewEquipData(EquipType::SHOES, 1, true);
    Tap("Equipment");
    const Vector2 tile = CenterOf(Element("Inventory/Tile"));
    Hold(0, tile);
    for (const Vector2& point : {tile - Vector2(60, 0), tile - Vector2(260, 90), tile - Vector2(420, -30)}) {
        Move(0, point);
        EXPECT_THAT(CenterOf(Element("CarriedItem")), IsNear(point, 0.5f));
    }
    Lift(0, tile - Vector2(420, -30));
}

}  // namespace
}  // namespace thicket
