// One offer on the shop's page: its title, its picture and the button that asks to buy it.
#pragma once

#include "core/enums.h"
#include "platform/color.h"
#include "platform/scene/component.h"

namespace thicket {

class Button;
class Image;
class Text;

constexpr int kNotDaily = -1;

class BaseShopBox : public Component {
public:
    virtual void SetShopItemData() { SetText(); }
    virtual void OnTouchPurchaseButton();
    virtual void EnableBox() { ShowSoldOut(false); }
    virtual void DisableBox() { ShowSoldOut(true); }

    void SetText();
    void SetCharacterReward();
    void OnOffBox(bool isOn);

    // Set by the scene.
    Text* _titleText = nullptr;
    Image* _contentImage = nullptr;
    Image* _soldOutImage = nullptr;
    Button* _purchaseButton = nullptr;
    Image* _cashTypeImage = nullptr;
    Text* _priceText = nullptr;
    Color disableColor = Color::Hex(0x646464);
    int dailyIdx = kNotDaily;  // Its slot in the day's record.
    float price = 0;
    CashType cashType = CashType::NONE;  // NONE is free.
    int reward = 0;                      // An amount, or the id of the fighter on a card.
    RewardType rewardType = RewardType::NONE;

private:
    void ShowSoldOut(bool isSoldOut);
};

// The small and the large box differ only in the room that the scene gives them.
class ShopBox1x1 final : public BaseShopBox {};
class ShopBox2x2 final : public BaseShopBox {};

}  // namespace thicket
