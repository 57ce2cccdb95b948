/*
 * Describes a chest and its gem price, then runs the stored action if the player agrees and has
 * enough gems.
 */
#include "lobby/shop/shop_purchase_chest_popup.h"

#include "core/services/firebase_manager.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "lobby/shop/shop_scene.h"
#include "platform/format.h"

namespace thicket {

void ShopPurchaseChestPopup::SetPurchasePopup(ChestType chestType, float price) {
    ShowOffer(ShopScene::Instance()->GetChestImage(NameOf(chestType)), CashType::GEM, price);
    ShowChestContent(_boxOptionArray, DataController::Instance().ShopChestArgs(chestType));
}

void ShopPurchaseChestPopup::OnTouchPurchaseButton() {
    // This only checks the balance. A negative price is refused before the player's gems are
    // looked at.
    if (_price < 0 || !PlayerManager::Instance().IsEnoughGem(_price)) return Refuse();
    ShopScene::Instance()->ShowPlayerGem();
    FirebaseManager::EventPurchase(Format("GEM_{} OPEN CHEST", _price));
    // Leaves the stack before the action runs, while this popup is still on top.
    OnTouchCloseButton();
    if (_action) _action();
}

}  // namespace thicket
