/*
 * Fills the result screen, pays the match's gold and offers a rewarded video on top.
 * SetGameOverPopup drives it: it shows the result, records the daily quests, pays through PayGold
 * and then gives the paid sum to the shared video object, which holds a pointer to this popup. The
 * buttons show the video or leave the scene, and pay nothing themselves.
 */
#include "match/game_over_popup.h"

#include "core/function.h"
#include "core/localize_controller.h"
#include "core/particle_controller.h"
#include "core/scene_changer.h"
#include "core/services/firebase_manager.h"
#include "core/services/google_ads_manager.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "data/quest_controller.h"
#include "platform/format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

constexpr int kGoldPerKill = 10;
constexpr int kGoldForWin = 100;
constexpr std::int64_t kVideoTotalFactor = 3;

CustomRewardedAd& Video() {
    return *GoogleAdsManager::Instance().rewardedAd;
}

// Adds up the gold options of the equipped items. Codes and levels are parallel lists, so a slot
// indexes both; a code without a data row adds nothing.
float GoldBonusPercent() {
    float sum = 0;
    for (const EquipData& item : PlayerManager::Instance().CurrentEquippedList()) {
        for (std::size_t slot = 0; slot < item.optionCodeList.size(); ++slot) {
            const EquipOptionData* row =
                DataController::Instance().GetEquipOptionData(item.optionCodeList[slot]);
            if (row != nullptr && row->option == OptionName::GOLDBONUS) {
                sum += row->ValueAt(item.optionLevelList.at(slot));
            }
        }
    }
    return sum;
}

}  // namespace

void GameOverPopup::OnEnable() {
    // The text already in the label serves as the lookup key, and the translation overwrites it.
    for (Text* label : _uiTextList) label->text = LocalizeController::Instance().GetText(label->text);
}

void GameOverPopup::OnStart() {
    FirebaseManager::EventGameEnd(NameOf(SceneChanger::Instance().nextScene));
    Video().InitializeUnlessAvailable();
}

void GameOverPopup::SetGameOverPopup(int killCount, int time, bool isAlive) {
    Video().gameOverPopup = this;
    // The coin stays at zero until the gold is paid; the real sum is set below, once PayGold has
    // worked it out.
    Video().rewardCoin = 0;
    ShowResult(killCount, time, isAlive);

    QuestController& quests = QuestController::Instance();
    quests.RecordDailyQuestData(DailyRecordType::LiveTime, time);
    if (isAlive) quests.RecordDailyQuestData(DailyRecordType::Win, 1);
    const int killGold = killCount * kGoldPerKill;
    // With 7 kills a win gives 70 + 100 = 170 and a loss 70 / 2 = 35. Kill gold is a multiple of
    // ten, so halving drops nothing.
    PayGold(isAlive ? killGold + kGoldForWin : killGold / 2);

    Video().rewardCoin = _goldReward;
    _adsButton->interactable = Video().available;
}

void GameOverPopup::ShowResult(int killCount, int time, bool isAlive) const {
    const PlayerInfoArgs player = PlayerManager::Instance().InfoArgs();
    const FullTime survived = Function::SecToFullTime(time);
    _winBanner->SetActive(isAlive);
    _lossBanner->SetActive(!isAlive);
    _playerNameText->text = player.nickName;
    _playerLevelText->text = std::to_string(player.rank);
    _resultKillText->text = std::to_string(killCount);
    _resultTimeText->text = Format("{:02}:{:02}", survived.minutes, survived.seconds);
}

void GameOverPopup::PayGold(int baseGold) {
    const float bonus = GoldBonusPercent();
    // The fraction is cut off: a base of 170 with a 12.5% bonus gives 191.25, so 191 is paid.
    _goldReward = FloorToInt(static_cast<float>(baseGold) * (bonus + 100) / 100);
    _rewardGoldText->text = std::to_string(baseGold);
    _resultGoldBonusText->text = _rewardGoldBonusText->text = Format("+ {:.1f}%", bonus);
    _rewardTotalGoldText->text = std::to_string(_goldReward);
    PlayerManager::Instance().GetGold(_goldReward);
}

void GameOverPopup::ShowReward(int value) const {
    _adRewardGoldBonusText->SetActive(true);
    // The total counts the gold paid earlier, so 191 shows as 573. The factor's 64-bit type widens
    // the product.
    _rewardTotalGoldText->text = std::to_string(value * kVideoTotalFactor);
}

void GameOverPopup::OnTouchAdsButton() {
    Video().ShowAds();
    _adsButton->interactable = false;
}

void GameOverPopup::OnTouchRetryButton() {
    ParticleController::Instance().OffAllParticle();
    SceneChanger::Instance().ReLoadScene();
}

void GameOverPopup::OnTouchHomeButton() {
    ParticleController::Instance().OffAllParticle();
    SceneChanger::Instance().ChangeScene(SceneIndex::MainMenu);
}

}  // namespace thicket
