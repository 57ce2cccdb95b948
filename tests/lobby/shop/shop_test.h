// The real shop, entered from the main menu.
#pragma once

#include <array>

#include "support/lobby_test.h"

namespace thicket {

class ShopTest : public LobbyTest {
protected:
    using Purse = std::array<int, 4>;  // Gold, gems, normal keys, rare keys.

    static Purse Held() {
        const PlayerInfoArgs info = Player().InfoArgs();
        return {info.gold, info.gem, info.normalKey, info.rareKey};
    }

    void EnterShop(int gold = 0, int gems = 0) {
        EnterMenu();
        Player().GetGold(gold);
        Player().GetGem(gems);
        Tap("Shop");
    }

    void Buy(const std::string& offer) {
        ChooseOffer(*this, offer);
        Tap("Confirm");
    }
};

}  // namespace thicket
