/*
 * Fills the shop's page when the scene starts and links its boxes to its popups. A box calls the
 * scene with its offer, the scene fills and opens the matching confirmation, and that popup
 * reports back through PurchaseEnd or SetOffDailyBox. Boxes and popups find the scene through its
 * shared instance and also take their pictures from it.
 */
#include "lobby/shop/shop_scene.h"

#include "core/function.h"
#include "core/sprite_storage.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "lobby/popup_controller.h"
#include "lobby/shop/purchase_clear_popup.h"
#include "lobby/shop/shop_box_1x2.h"
#include "lobby/shop/shop_purchase_chest_popup.h"
#include "lobby/shop/shop_purchase_single_popup.h"
#include "lobby/widgets/custom_scroll_view.h"
#include "platform/format.h"
#include "platform/ui/text.h"

namespace thicket {

void ShopScene::OnCreate() {
    // This override replaces the base class's step, so that has to be called by hand.
    SceneInstance::OnCreate();
    TranslateFixedTexts();
}

void ShopScene::OnStart() {
    _scrollView->ResetScroll();
    ShowPlayerInfo();
    FillChestBoxes();
    FillDailyBoxes();
    for (BaseShopBox* box : _singleKeyBoxArray) box->SetShopItemData();
    for (BaseShopBox* box : _goldBoxArray) box->SetShopItemData();
}

void ShopScene::OnFrame() {
    PopupController::Instance().ReadBackKey();
}

void ShopScene::FillChestBoxes() {
    for (std::size_t type = 0; type < _chestBoxArray.size(); ++type) {
        // The position in the array is taken as the chest type, so reordering the boxes in the
        // scene would make them show other chests.
        _chestBoxArray[type]->SetChestBoxData(
            DataController::Instance().ShopChestArgs(static_cast<ChestType>(type)));
    }
}

void ShopScene::FillDailyBoxes() {
    const DailyShopData& today = DataController::Instance().DailyShopData();
    for (std::size_t slot = 0; slot < _dailyBoxArray.size(); ++slot) {
        ShopBox1x1& box = *_dailyBoxArray[slot];
        // Slot 0 keeps the reward set in the scene. The cards start at slot 1, which takes card 0,
        // so slot 3 takes card 2.
        if (slot > 0) {
            box.reward = std::stoi(today.todayCharCards.at(slot - 1));
            box.SetCharacterReward();
        }
        // Reads the reward for the title, so it has to follow the assignment above.
        box.SetShopItemData();
        // The purchase record counts the fixed offer too, so it is indexed by the slot itself,
        // without the shift used for the cards.
        box.OnOffBox(!today.todayBuys.at(slot));
    }
}

void ShopScene::ShowPlayerGem() {
    _gemText->text = std::to_string(PlayerManager::Instance().InfoArgs().gem);
}

void ShopScene::CallSingleShopPopup(const Sprite* sprite, CashType type, float price, RewardType rewardType,
                                    int reward, int dailyIdx) {
    // Each call overwrites the offer before the popup is shown, because every single purchase
    // shares this one popup.
    singlePopup->SetPurchasePopup(sprite, type, price, rewardType, reward, dailyIdx);
    singlePopup->OpenPopup();
}

void ShopScene::CallChestShopPopup(ChestType chestType, float price) {
    chestPopup->SetPurchasePopup(chestType, price);
    chestPopup->OpenPopup();
}

void ShopScene::SetOffDailyBox(int idx) {
    // Changes only the box. The record of the purchase is set and saved by the caller.
    _dailyBoxArray.at(idx)->OnOffBox(false);
}

void ShopScene::PurchaseEnd(const Sprite* sprite, std::string name) {
    clearPopup->OpenPopup();
    clearPopup->SetItem(sprite, std::move(name));
}

void ShopScene::OnTouchHomeButton() {
    PlayerManager::Instance().SaveData();
    DataController::Instance().SaveDailyShopData();
    ReturnToMainMenu();
}

const Sprite* ShopScene::GetCharacterCardImage(std::string_view name) const {
    // Picture keys are in lower case, so the name "Wolf" looks for "token_wolf".
    return _spriteStorage->GetSpriteForKey("token_" + Function::ToLower(name));
}

const Sprite* ShopScene::GetChestImage(std::string_view name) const {
    return _spriteStorage->GetSpriteForKey(Format("chest_{}_closed", Function::ToLower(name)));
}

const Sprite* ShopScene::GetCashSprite(CashType type) const {
    switch (type) {
        case CashType::GOLD: return _spriteStorage->GetSpriteForKey("icon_coin");
        case CashType::GEM: return _spriteStorage->GetSpriteForKey("icon_gem");
        // A free offer has no currency picture, and the confirmation hides its price icon on null.
        default: return nullptr;
    }
}

}  // namespace thicket
