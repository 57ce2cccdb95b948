// The tall box that sells a chest for gems.
#pragma once

#include "lobby/shop/base_shop_box.h"
#include "lobby/shop/box_option_sub.h"

namespace thicket {

class ChestManager;

class ShopBox1x2 final : public BaseShopBox {
public:
    void SetChestBoxData(const ChestPurchaseDataArgs& args);
    void OnTouchPurchaseButton() override;

    // Set by the scene.
    ChestType _chestType = ChestType::None;
    ChestManager* _chestManager = nullptr;
    ChestContentRows _rewardOptionArray{};
};

}  // namespace thicket
