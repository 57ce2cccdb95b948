/*
 * Holds a copy of one offer from the moment it is shown until the player confirms it. A confirmed
 * offer is checked, paid, granted, reported and, if it is a daily one, marked as bought, in that
 * order. The popup then closes and the shop shows what was bought. A failed check or payment leads
 * to the refusal instead, with nothing granted.
 */
#include "lobby/shop/shop_purchase_single_popup.h"

#include "core/services/firebase_manager.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "lobby/shop/reward_text.h"
#include "lobby/shop/shop_scene.h"
#include "platform/format.h"
#include "platform/ui/image.h"

namespace thicket {
namespace {

constexpr int kCardsPerOffer = 1;

// Has to list the same kinds as Grant. A kind allowed here but absent there would be paid for and
// give nothing.
bool CanBeGranted(RewardType kind) {
    using enum RewardType;
    return kind == CHARCARD || kind == COIN || kind == GEM || kind == KEY1 || kind == KEY2;
}

}  // namespace

void ShopPurchaseSinglePopup::SetPurchasePopup(const Sprite* sprite, CashType type, float price,
                                               RewardType rewardType, int reward, int dailyIdx) {
    ShowOffer(sprite, type, price);
    _cashType = type;
    _rewardType = rewardType;
    _reward = reward;
    _dailyIdx = dailyIdx;
}

void ShopPurchaseSinglePopup::OnTouchPurchaseButton() {
    ShopScene& shop = *ShopScene::Instance();
    // The kind is tested before Pay runs, so an offer that cannot be granted costs nothing.
    if (!CanBeGranted(_rewardType) || !Pay()) {
        shop.ShowPlayerInfo();
        return Refuse();
    }
    Grant();
    if (const auto event = EventText()) FirebaseManager::EventPurchase(*event);
    if (_dailyIdx != kNotDaily) MarkBoughtToday();
    shop.ShowPlayerInfo();
    // Closes before PurchaseEnd opens its popup, since only the top of the stack can close itself.
    OnTouchCloseButton();
    shop.PurchaseEnd(_itemIcon->sprite, RewardText(_rewardType, Amount()));
}

bool ShopPurchaseSinglePopup::Pay() const {
    switch (_cashType) {
        case CashType::NONE: return true;
        case CashType::GOLD: return PlayerManager::Instance().UseGold(_price);
        case CashType::GEM: return PlayerManager::Instance().UseGem(_price);
        // An unknown currency counts as unpaid, so the purchase is refused.
        default: return false;
    }
}

void ShopPurchaseSinglePopup::Grant() const {
    PlayerManager& player = PlayerManager::Instance();
    switch (_rewardType) {
        case RewardType::CHARCARD: return player.AddCharacterCard(std::to_string(_reward), Amount(), true);
        case RewardType::COIN: return player.GetGold(Amount());
        case RewardType::GEM: return player.GetGem(Amount());
        case RewardType::KEY1: return player.GetNormalKey(Amount());
        case RewardType::KEY2: return player.GetRareKey(Amount());
        default: return;
    }
}

int ShopPurchaseSinglePopup::Amount() const {
    // A card's _reward is the fighter's id, so it must not be used as an amount: id 12 still means
    // one card.
    return _rewardType == RewardType::CHARCARD ? kCardsPerOffer : _reward;
}

// Only some kinds of sale are reported.
std::optional<std::string> ShopPurchaseSinglePopup::EventText() const {
    // False for free offers as well as gem ones, so 100 free coins are reported as "FREE
    // GOLD_100".
    const bool isForGold = _cashType == CashType::GOLD;
    const std::string paid =
        _cashType == CashType::NONE ? "FREE" : Format("{}_{}", isForGold ? "GOLD" : "GEM", _price);
    // Card 12 bought for 300 gold gives "GOLD_300 CARD_12_1".
    if (_rewardType == RewardType::CHARCARD) return Format("{} CARD_{}_{}", paid, _reward, Amount());
    if (_rewardType == RewardType::COIN && !isForGold) return Format("{} GOLD_{}", paid, _reward);
    if (_rewardType == RewardType::KEY1 && isForGold) return Format("{} KEY1_{}", paid, _reward);
    return std::nullopt;
}

void ShopPurchaseSinglePopup::MarkBoughtToday() const {
    // The slot is checked, so an index outside the day's record throws before the box is touched
    // or anything is saved.
    DataController::Instance().DailyShopData().todayBuys.at(_dailyIdx) = true;
    ShopScene::Instance()->SetOffDailyBox(_dailyIdx);
    DataController::Instance().SaveDailyShopData();
}

}  // namespace thicket
