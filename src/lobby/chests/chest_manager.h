// Takes the payment for a chest, rolls it and hands it to the reward popup.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class ChestRewardPopup;

class ChestManager final : public Component {
public:
    // Both take the number of a ChestType. Keys are for the main menu, gems for the shop.
    void OpenChestByKey(int idx);
    bool OpenChestByGem(int idx);

    // Set by the scene.
    ChestRewardPopup* _chestRewardPopup = nullptr;

private:
    void OpenPaidChest(int idx);
};

}  // namespace thicket
