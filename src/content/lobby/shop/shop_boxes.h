// The boxes on the shop's page, and the parts that they share with its popups.
#pragma once

#include <functional>
#include <string>

#include "content/ui/buttons.h"
#include "lobby/shop/shop_box_1x2.h"

namespace thicket {

// Boxes lie on a grid of these cells.
inline const Vector2 kShopCell{204, 252};
constexpr float kShopGap = 8;
constexpr float kChestBoxWidth = 252;  // Wider than a cell, for its lines of text.

inline Vector2 SizeOfShopCells(Vector2 cells) {
    return cells * (kShopCell + kShopGap) - kShopGap;
}

struct Offer {
    RewardType rewardType = RewardType::NONE;
    int reward = 0;  // Of a card, the day's record decides it.
    CashType cashType = CashType::NONE;
    float price = 0;
    std::string picture;
    Color color;
};

struct ChestOffer {
    ChestType type = ChestType::None;
    std::string titleCode;
    Color color;
};

// Each has a button "Buy".
ShopBox1x1& AddSmallBox(UiParent parent, std::string name, const Offer& offer);
ShopBox2x2& AddLargeBox(UiParent parent, std::string name, const Offer& offer);
ShopBox1x2& AddChestBox(UiParent parent, std::string name, const ChestOffer& offer);

struct PriceButton {
    Button& button;
    Image& currency;  // While it is hidden, the price stands in the middle.
    Text& price;
};

PriceButton AddPriceButton(UiParent parent, std::string name, const Placement& placement,
                           std::function<void()> onClick);

// The rows close up when some are hidden.
ChestContentRows AddChestContent(UiParent parent, const Placement& placement, const LabelStyle& style);

}  // namespace thicket
