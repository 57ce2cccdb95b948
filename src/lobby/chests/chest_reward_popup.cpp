/*
 * Grants the contents of a rolled chest and shows them in two steps. SetRewardPopup puts the
 * rewards into the profile at once and builds their tiles under the reward group. A tap on the box
 * then only reveals those tiles and refreshes the player info of the scenes that exist. Closing
 * destroys the tiles and brings back the closed box, ready for the next chest.
 */
#include "lobby/chests/chest_reward_popup.h"

#include "core/function.h"
#include "core/sprite_storage.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "lobby/card_progress.h"
#include "lobby/chests/chest_reward_box.h"
#include "lobby/main_menu_scene.h"
#include "lobby/shop/shop_scene.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace thicket {

// Grants rewards on each call, so it must run once for each paid chest. Box level 0 uses the
// sprite "chest1".
void ChestRewardPopup::SetRewardPopup(int boxLevel, const ChestPopupRewardArgs& chestArgs) {
    Log::Error("Setting!");
    _boxImage->sprite = _spriteStorage->GetSpriteForKey(Format("chest{}", boxLevel + 1));
    // Stored before the three steps below, since they read the rewards from this member.
    _chestArgs = chestArgs;
    GiveCoins();
    GiveCards();
    GiveItems();
}

void ChestRewardPopup::GiveCoins() {
    // A chest without coins gets no coin tile.
    if (_chestArgs.coin == 0) return;
    PlayerManager::Instance().GetGold(_chestArgs.coin);
    AddTile(_coinBaseCRB).SetCoinReward(_chestArgs.coin);
}

void ChestRewardPopup::GiveCards() {
    PlayerManager& player = PlayerManager::Instance();
    const std::string& id = _chestArgs.charCode;
    const std::string& name = DataController::Instance().GetCharacterForId(id).name;
    const Sprite* icon = _spriteStorage->GetSpriteForKey("token_" + Function::ToLower(name));
    int level = player.GetCharacterLevel(id);
    // Unlocked first, so that none of the cards is spent on that.
    if (!player.IsOwnCharacter(id)) {
        player.AddNewCharacter(id, true);
        level = 1;
    }
    player.AddCharacterCard(id, _chestArgs.cardCount, true);

    // Read after the cards were added, so that the bar and its text include them.
    const auto [text, fill] = CardProgress::Of(id);
    AddTile(_cardBaseCRB).SetCharCardReward(icon, _chestArgs.cardCount, fill, level, text);
}

void ChestRewardPopup::GiveItems() {
    Log::Error("COUNT : {}", _chestArgs.equipList.size());
    for (const std::string& number : _chestArgs.equipList) {
        // Throws if the rolled number has no equipment data.
        EquipData item = DataController::Instance().GetEquipData(number).value();
        item.SetNewInstanceCode();
        PlayerManager::Instance().AddNewEquipData(item, false);
        AddTile(_itemBaseCRB)
            .SetItemReward(GetItemIcon(item.spriteKey), GetEquipBox(static_cast<int>(item.itemClass)));
    }
    // Saves once after the loop, and also when the chest held no items.
    PlayerManager::Instance().SaveData();
}

// Keeps a pointer to the new tile, so that closing can destroy it.
ChestRewardBox& ChestRewardPopup::AddTile(const Template<ChestRewardBox>& kind) {
    return *_chestRewardBoxList.emplace_back(&kind.Copy(*_rewardGroup));
}

void ChestRewardPopup::OnTouchBoxButton() {
    ShowRewards(true);
    // The popup serves both the menu and the shop, and either scene may be absent.
    if (const auto& menu = MainMenuScene::Instance()) menu->ShowPlayerInfo();
    if (const auto& shop = ShopScene::Instance()) shop->ShowPlayerInfo();
}

void ChestRewardPopup::OnTouchCloseButton() {
    // The pointers are dropped right after their objects; left in the list, they would be
    // destroyed a second time at the next close.
    for (const ChestRewardBox* tile : _chestRewardBoxList) tile->Object().Destroy();
    _chestRewardBoxList.clear();
    ShowRewards(false);
    if (const auto& menu = MainMenuScene::Instance()) menu->mainCamera->SetActive(true);
    PopupBase::OnTouchCloseButton();
}

void ChestRewardPopup::ShowRewards(bool areShown) {
    _boxButton->SetActive(!areShown);
    _titleBanner->SetActive(areShown);
    _acceptButton->SetActive(areShown);
    _rewardGroup->SetActive(areShown);
}

const Sprite* ChestRewardPopup::GetEquipBox(int grade) const {
    return _spriteStorage->GetSpriteForKey(Format(Global::FORMAT_NAME_ITEM_BOX, grade));
}

const Sprite* ChestRewardPopup::GetItemIcon(std::string_view spriteKey) const {
    return _spriteStorage->GetSpriteForKey(spriteKey);
}

}  // namespace thicket
