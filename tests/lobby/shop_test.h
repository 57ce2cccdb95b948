// The real shop, entered from the main menu.
#pragma once

#include <array>

#include "data/player_manager.h"
#include "platform/services/device.h"
#include "support/lobby_test.h"

namespace thicket {

class ShopTest : public LobbyTest {
protected:
    using Purse = std::array<int, 4>;  // Gold, gems, normal keys, rare keys.

    static PlayerManager& Player() { return PlayerManager::Instance(); }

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

    // Pulls the page along until the offer is in view, and presses its button.
    void Choose(const std::string& offer) {
        const Vector2 middle = Screen::Size() / 2.0f;
        const auto distance = [&] { return CenterOf(Element(offer)).x - middle.x; };
        for (int pulls = 0; std::abs(distance()) > middle.x - 40 && pulls < 20; ++pulls) {
            Drag(middle, middle - Vector2(std::copysign(300.0f, distance()), 0), 20);
            RunFor(2);
        }
        Tap(offer + "/Buy");
    }

    void Buy(const std::string& offer) {
        Choose(offer);
        Tap("Confirm");
    }
};

}  // namespace thicket
