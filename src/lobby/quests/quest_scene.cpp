/*
 * Lists the day's quests, clears those whose counters have reached their targets, and pays out the
 * milestone boxes. The listing comes first, because it works out the share of points that
 * FillRewardBox compares with each milestone. A touch on a box grants the reward stored for it,
 * switches the box off and records the claim.
 */
#include "lobby/quests/quest_scene.h"

#include "core/sprite_storage.h"
#include "data/amounts.h"
#include "data/player_manager.h"
#include "data/quest_controller.h"
#include "lobby/popup_controller.h"
#include "lobby/quests/quest_box.h"
#include "lobby/quests/quest_reward_popup.h"
#include "lobby/texts.h"
#include "lobby/widgets/custom_scroll_view.h"
#include "platform/services/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr int kFirstMilestoneRow = 5001;
constexpr Color kSwitchedOffColor = Color::Hex(0x3C3C3C);

// Throws for an unknown number, so callers can use the row without a null test.
const QuestData& QuestRow(std::string_view number) {
    const QuestData* quest = QuestController::Instance().GetQuestDataForKey(number);
    if (quest == nullptr) throw std::out_of_range(Format("There is no quest {}", number));
    return *quest;
}

// Gives the words for what was granted.
std::string Grant(const QuestScene::RewardArgs& reward) {
    PlayerManager& player = PlayerManager::Instance();
    switch (reward.rewardType) {
        case ItemType::Coin: player.GetGold(reward.value); return Format("{} Coin", reward.value);
        case ItemType::Key1: player.GetNormalKey(reward.value); return Format("{} Normal Key", reward.value);
        case ItemType::Key2: player.GetRareKey(reward.value); return Format("{} Rare Key", reward.value);
        default: return "";
    }
}

}  // namespace

void QuestScene::OnCreate() {
    TranslateFixedTexts();
}

void QuestScene::OnStart() {
    ClearAndListQuests();
    for (int idx = 0; idx < kBoxCount; ++idx) FillRewardBox(idx);
    // FillRewardBox switches on each box whose milestone is reached, claimed or not, so the
    // claimed ones have to be switched off after it.
    for (const int claimed : QuestController::Instance().GetReceivedQuestReward()) OnOffBox(claimed, false);
    SetPlayerInfo();
    _scrollView->ResetScroll();
}

void QuestScene::OnFrame() {
    // No popup is passed, so with none open the back key does nothing here.
    PopupController::Instance().ReadBackKey();
}

void QuestScene::ClearAndListQuests() {
    QuestController& quests = QuestController::Instance();
    std::vector<std::string> newlyCleared;
    int earnedPoints = 0;
    int allPoints = 0;
    for (const auto& [number, wasCleared] : quests.GetDailyQuests()) {
        const QuestData& quest = QuestRow(number);
        // Read inside the loop, so a quest that counts cleared quests sees those cleared by
        // earlier rows, but not by later ones.
        const int counter = quests.GetRecordData(quest.target);
        const bool clearsNow = !wasCleared && counter >= quest.count;
        if (clearsNow) {
            newlyCleared.push_back(number);
            // At once, because a later quest may be counting cleared quests.
            quests.RecordDailyQuestData(DailyRecordType::ClearQuest, 1);
        }
        // With rewards of 10, 20 and 30 and the first two quests cleared, 30 of 60 points are
        // earned. That half passes the milestone at 0.3 but not the one at 0.6.
        if (wasCleared || clearsNow) earnedPoints += quest.reward;
        allPoints += quest.reward;
        AddRow(quest, counter);
    }
    // Waits for the loop to end, so that no quest is marked while the daily quests are still being
    // walked.
    for (const std::string& number : newlyCleared) quests.AddClearQuest(number);
    ShowPointProgress(earnedPoints, allPoints);
}

void QuestScene::AddRow(const QuestData& quest, int counter) {
    QuestBox& row = _baseQuestBox.Copy(_scrollView->content->Object());
    row.SetBox(LocalText(quest.localizeCode, quest.count), counter, quest.count);
}

void QuestScene::ShowPointProgress(int current, int all) {
    _clearPercent = ShareReached(current, all);
    _fillImage->fillAmount = _clearPercent;
}

void QuestScene::FillRewardBox(int idx) {
    // The milestones sit in consecutive rows, so boxes 0 to 2 use quests 5001 to 5003.
    const QuestData& milestone = QuestRow(std::to_string(kFirstMilestoneRow + idx));
    Log::Info("{}", NameOf(milestone.rewardType));
    _rewardImages[idx]->sprite = PictureOf(milestone.rewardType);
    _rewardTexts[idx]->text = Format("x{}", milestone.reward);
    // The position in this list is the box's index, which OnTouchReceiveRewardButton relies on.
    // The boxes must therefore be filled once each and in order.
    _rewardArgsList.push_back({milestone.rewardType, milestone.reward});

    const bool isReached = _clearPercent >= kMilestones[idx];
    pointObjects[idx]->SetActive(isReached);
    OnOffBox(idx, isReached);
}

const Sprite* QuestScene::PictureOf(ItemType kind) const {
    switch (kind) {
        case ItemType::Coin: return _spriteStorage->GetSpriteForKey("icon_coin");
        case ItemType::Key1: return _spriteStorage->GetSpriteForKey("key_1");
        default: return nullptr;
    }
}

void QuestScene::OnOffBox(int idx, bool isOn) {
    // The checked lookup comes first, so a bad index throws before the unchecked ones below are
    // reached.
    _rewardBoxButtons.at(idx)->interactable = isOn;
    _rewardImages[idx]->color = _rewardTexts[idx]->color = isOn ? Color::White : kSwitchedOffColor;
}

void QuestScene::OnTouchReceiveRewardButton(int idx) {
    const RewardArgs& reward = _rewardArgsList.at(idx);
    _rewardPopup->OpenPopup();
    Log::Info("{}", NameOf(reward.rewardType));
    _rewardTitleText->text = Grant(reward);
    _rewardImage->sprite = PictureOf(reward.rewardType);
    // Keeps a second touch from granting the same reward again during this visit.
    OnOffBox(idx, false);
    SetPlayerInfo();
    QuestController::Instance().ReceiveQuestReward(idx);
}

}  // namespace thicket
