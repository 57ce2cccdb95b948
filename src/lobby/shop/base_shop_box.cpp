/*
 * Shows one offer from the fields that the scene set, and on a touch passes them to the shop
 * scene, which asks for confirmation. Nothing is paid or granted here.
 */
#include "lobby/shop/base_shop_box.h"

#include "data/data_controller.h"
#include "lobby/shop/reward_text.h"
#include "lobby/shop/shop_scene.h"
#include "lobby/texts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

constexpr std::string_view kFreeCode = "14104";

// Card offers keep the fighter's id as a number, while the data is looked up by text, so 7 becomes
// "7".
const CharacterData& FighterOnCard(int id) {
    return DataController::Instance().GetCharacterForId(std::to_string(id));
}

}  // namespace

void BaseShopBox::SetText() {
    // For a card the reward is an id, so the title is the fighter's name and not an amount. Kinds
    // other than cards and coins keep the title they already have.
    if (rewardType == RewardType::CHARCARD) {
        _titleText->text = LocalText(FighterOnCard(reward).charNameLocalCode);
    } else if (rewardType == RewardType::COIN) {
        _titleText->text = RewardText(rewardType, reward);
    }
    _priceText->text = cashType == CashType::NONE ? LocalText(kFreeCode) : PlainDecimal(price);
}

void BaseShopBox::SetCharacterReward() {
    _contentImage->sprite = ShopScene::Instance()->GetCharacterCardImage(FighterOnCard(reward).name);
}

void BaseShopBox::OnTouchPurchaseButton() {
    ShopScene::Instance()->CallSingleShopPopup(_contentImage->sprite, cashType, price, rewardType, reward,
                                               dailyIdx);
}

void BaseShopBox::OnOffBox(bool isOn) {
    if (isOn) {
        EnableBox();
    } else {
        DisableBox();
    }
}

void BaseShopBox::ShowSoldOut(bool isSoldOut) {
    _purchaseButton->interactable = !isSoldOut;
    _cashTypeImage->color = isSoldOut ? disableColor : Color::White;
    _soldOutImage->SetActive(isSoldOut);
}

}  // namespace thicket
