// Today's quests and the three boxes that their points unlock. Quests become cleared when this screen opens.
#pragma once

#include <array>
#include <vector>

#include "core/enums.h"
#include "lobby/lobby_screen.h"
#include "platform/scene/template.h"

namespace thicket {

class Button;
class CustomScrollView;
class Image;
class QuestBox;
class QuestRewardPopup;
class Sprite;
class Text;
struct QuestData;

class QuestScene final : public Component, public LobbyScreen {
public:
    // The share of the day's points at which each box opens.
    static constexpr std::array kMilestones{0.3f, 0.6f, 1.0f};
    static constexpr int kBoxCount = kMilestones.size();

    struct RewardArgs {
        ItemType rewardType = ItemType::None;
        int value = 0;
    };

    void OnTouchReceiveRewardButton(int idx);
    void OnTouchHomeButton() { ReturnToMainMenu(); }
    void OnOffBox(int idx, bool isOn);
    void ShowPointProgress(int current, int all);
    void SetPlayerInfo() { ShowGoldAndGems(); }

    // Set by the scene.
    CustomScrollView* _scrollView = nullptr;
    Template<QuestBox> _baseQuestBox;
    Image* _fillImage = nullptr;
    std::array<SceneObject*, kBoxCount> pointObjects{};
    std::array<Button*, kBoxCount> _rewardBoxButtons{};
    std::array<Image*, kBoxCount> _rewardImages{};
    std::array<Text*, kBoxCount> _rewardTexts{};
    QuestRewardPopup* _rewardPopup = nullptr;
    Text* _rewardTitleText = nullptr;
    Image* _rewardImage = nullptr;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void ClearAndListQuests();
    void AddRow(const QuestData& quest, int counter);
    void FillRewardBox(int idx);
    const Sprite* PictureOf(ItemType kind) const;

    float _clearPercent = 0;
    std::vector<RewardArgs> _rewardArgsList;
};

}  // namespace thicket
