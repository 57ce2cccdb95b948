// Asks before anything but a chest is bought, and then takes the payment and grants the reward.
#pragma once

#include <optional>
#include <string>

#include "lobby/shop/base_shop_box.h"
#include "lobby/shop/shop_confirmation_popup.h"

namespace thicket {

class ShopPurchaseSinglePopup final : public ShopConfirmationPopup {
public:
    void SetPurchasePopup(const Sprite* sprite, CashType type, float price, RewardType rewardType, int reward,
                          int dailyIdx);
    void OnTouchPurchaseButton();

private:
    bool Pay() const;
    void Grant() const;
    int Amount() const;
    std::optional<std::string> EventText() const;
    void MarkBoughtToday() const;

    CashType _cashType = CashType::NONE;
    RewardType _rewardType = RewardType::NONE;
    int _reward = 0;
    int _dailyIdx = kNotDaily;
};

}  // namespace thicket
