// Asks before a chest is bought. Its action takes the gems.
#pragma once

#include <functional>

#include "lobby/shop/box_option_sub.h"
#include "lobby/shop/shop_confirmation_popup.h"

namespace thicket {

class ShopPurchaseChestPopup final : public ShopConfirmationPopup {
public:
    void SetPurchasePopup(ChestType chestType, float price);
    void SetAction(std::function<void()> action) { _action = std::move(action); }
    void OnTouchPurchaseButton();

    // Set by the scene.
    ChestContentRows _boxOptionArray{};

private:
    std::function<void()> _action;
};

}  // namespace thicket
