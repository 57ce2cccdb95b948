/*
 * Taps from the menu through the first weapon slot to Upgrade, adding no gear beforehand, and
 * compares both texts shown word for word.
 */
#include "support/lobby_test.h"

namespace thicket {
namespace {

using UpgradePopup = LobbyTest;

TEST_F(UpgradePopup, WithNoSpareGearItSaysSoAndWhereMoreComesFrom) {
    EnterMenu();
    Tap("Equipment");
    Tap("SlotWeapon1");
    Tap("EquipPopup/Upgrade");
    EXPECT_EQ(TextOf("NoSpares/Heading"), "No spare gear");
    EXPECT_EQ(TextOf("NoSpares/Advice"),
              "Upgrades use up gear that you are not wearing. Open chests in the shop to find more.");
}

}  // namespace
}  // namespace thicket
