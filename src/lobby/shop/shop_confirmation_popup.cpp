/*
 * Shows a picture and a price, hiding an icon that has no sprite.
 */
#include "lobby/shop/shop_confirmation_popup.h"

#include "lobby/shop/shop_not_enough_popup.h"
#include "lobby/shop/shop_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

void ShowIfAny(Image& image, const Sprite* sprite) {
    image.sprite = sprite;
    image.SetActive(sprite != nullptr);
}

}  // namespace

void ShopConfirmationPopup::ShowOffer(const Sprite* picture, CashType type, float price) {
    ShowIfAny(*_itemIcon, picture);
    ShowIfAny(*_needIcon, ShopScene::Instance()->GetCashSprite(type));
    const bool isFree = type == CashType::NONE;
    // The whole number kept here is what the confirmations charge or check, so 99.6 becomes 100.
    _price = isFree ? 0 : RoundToInt(price);
    _needText->text = isFree ? "FREE" : std::to_string(_price);
}

void ShopConfirmationPopup::Refuse() {
    // Must come first: once another popup is on top, this one can no longer close itself.
    OnTouchCloseButton();
    ShopScene::Instance()->notEnoughPopup->OpenPopup();
}

}  // namespace thicket
