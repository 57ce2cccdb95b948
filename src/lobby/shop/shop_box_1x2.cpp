/*
 * Sells one chest for gems, leaving the opening to the chest manager once the purchase is
 * confirmed.
 */
#include "lobby/shop/shop_box_1x2.h"

#include "data/chest_data.h"
#include "lobby/chests/chest_manager.h"
#include "lobby/shop/shop_purchase_chest_popup.h"
#include "lobby/shop/shop_scene.h"
#include "platform/ui/text.h"

namespace thicket {

void ShopBox1x2::SetChestBoxData(const ChestPurchaseDataArgs& args) {
    // A negative count means not for sale and shows "-", while 0 is still on sale.
    const bool isForSale = args.gemCount >= 0;
    price = static_cast<float>(args.gemCount);
    _priceText->text = isForSale ? std::to_string(args.gemCount) : "-";
    OnOffBox(isForSale);
    ShowChestContent(_rewardOptionArray, args);
}

void ShopBox1x2::OnTouchPurchaseButton() {
    ShopScene& shop = *ShopScene::Instance();
    shop.CallChestShopPopup(_chestType, price);
    // All chest boxes share this popup, so each touch replaces the previous box's action.
    shop.chestPopup->SetAction([this] { _chestManager->OpenChestByGem(static_cast<int>(_chestType)); });
}

}  // namespace thicket
