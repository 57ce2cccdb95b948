/*
 * Sells a chest for keys or gems. Both ways charge the player first and go on to the shared roll
 * and popup only if the charge succeeds, so a refused payment changes no reward. The key way also
 * turns the main menu's camera off, which the popup turns on again when it closes.
 */
#include "lobby/chests/chest_manager.h"

#include "data/data_controller.h"
#include "data/player_manager.h"
#include "lobby/chests/chest_reward_popup.h"
#include "lobby/main_menu_scene.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

// Chest types other than these two cannot be paid with keys, so they end as a refused payment.
bool PayKeys(ChestType type, int keys) {
    switch (type) {
        case ChestType::Normal: return PlayerManager::Instance().UseNormalKey(keys);
        case ChestType::Rare: return PlayerManager::Instance().UseRareKey(keys);
        default: return false;
    }
}

}  // namespace

void ChestManager::OpenChestByKey(int idx) {
    const auto type = static_cast<ChestType>(idx);
    const int keys = DataController::Instance().GetChestRequireKey(type);
    if (PayKeys(type, keys)) {
        OpenPaidChest(idx);
        MainMenuScene::Instance()->mainCamera->SetActive(false);
    } else {
        Log::Info("Not Enough {} Key - Need: {}", NameOf(type), keys);
    }
    // Runs after a refusal as well as after a purchase.
    MainMenuScene::Instance()->ResetChestKey();
}

bool ChestManager::OpenChestByGem(int idx) {
    const int gems = DataController::Instance().GetChestRequireGem(static_cast<ChestType>(idx));
    if (!PlayerManager::Instance().UseGem(gems)) {
        Log::Info("Not Enough Gem - Need: {}", gems);
        return false;
    }
    OpenPaidChest(idx);
    return true;
}

// Expects the payment to be done. The roll is made once, and the popup that shows it also grants
// it.
void ChestManager::OpenPaidChest(int idx) {
    const ChestPopupRewardArgs roll = DataController::Instance().OpenChest(static_cast<ChestType>(idx));
    _chestRewardPopup->OpenPopup();
    _chestRewardPopup->SetRewardPopup(idx, roll);
}

}  // namespace thicket
