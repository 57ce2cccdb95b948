// The shop: a page of daily offers, keys, chests and gold, and the popups through which they are bought.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/singleton.h"
#include "lobby/lobby_screen.h"

namespace thicket {

class BaseShopBox;
class CustomScrollView;
class PurchaseClearPopup;
class ShopBox1x1;
class ShopBox1x2;
class ShopNotEnoughPopup;
class ShopPurchaseChestPopup;
class ShopPurchaseSinglePopup;
class Sprite;

class ShopScene final : public SceneInstance<ShopScene>, public LobbyScreen {
public:
    void ShowPlayerInfo() { ShowGoldAndGems(); }
    void ShowPlayerGem();

    void CallSingleShopPopup(const Sprite* sprite, CashType type, float price, RewardType rewardType,
                             int reward, int dailyIdx);
    void CallChestShopPopup(ChestType chestType, float price);
    void SetOffDailyBox(int idx);
    void PurchaseEnd(const Sprite* sprite, std::string name);
    void OnTouchHomeButton();

    // Null when there is no such picture.
    const Sprite* GetCharacterCardImage(std::string_view name) const;
    const Sprite* GetChestImage(std::string_view name) const;
    const Sprite* GetCashSprite(CashType type) const;

    // Set by the scene.
    ShopPurchaseSinglePopup* singlePopup = nullptr;
    ShopPurchaseChestPopup* chestPopup = nullptr;
    PurchaseClearPopup* clearPopup = nullptr;
    ShopNotEnoughPopup* notEnoughPopup = nullptr;
    CustomScrollView* _scrollView = nullptr;
    std::vector<ShopBox1x2*> _chestBoxArray;  // In the order of the chest types.
    std::vector<ShopBox1x1*> _dailyBoxArray;  // The fixed offer, then the day's cards.
    std::vector<ShopBox1x1*> _singleKeyBoxArray;
    std::vector<BaseShopBox*> _goldBoxArray;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void FillChestBoxes();
    void FillDailyBoxes();
};

}  // namespace thicket
