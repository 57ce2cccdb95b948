// The shop's popups: its two confirmations, the receipt and the refusal.
#pragma once

#include "lobby/shop/shop_scene.h"

namespace thicket {

// Call it once the shop has its boxes.
void AddShopPopups(SceneObject& canvas, ShopScene& shop);

}  // namespace thicket
