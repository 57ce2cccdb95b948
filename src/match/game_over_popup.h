// The result screen. Filling it pays the match's gold, so leaving by any button keeps it.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace thicket {

class Button;
class Text;

class GameOverPopup final : public Component {
public:
    void SetGameOverPopup(int killCount, int time, bool isAlive);
    void ShowReward(int value) const;  // The video has paid twice the value more.

    void OnTouchAdsButton();
    void OnTouchRetryButton();
    void OnTouchHomeButton();

    // Set by the scene.
    SceneObject* _winBanner = nullptr;
    SceneObject* _lossBanner = nullptr;
    Text* _playerNameText = nullptr;
    Text* _playerLevelText = nullptr;
    Text* _resultKillText = nullptr;
    Text* _resultTimeText = nullptr;
    Text* _resultGoldBonusText = nullptr;
    Text* _rewardGoldText = nullptr;
    Text* _rewardGoldBonusText = nullptr;
    Text* _adRewardGoldBonusText = nullptr;
    Text* _rewardTotalGoldText = nullptr;
    Button* _adsButton = nullptr;
    std::vector<Text*> _uiTextList;

private:
    void OnEnable() override;
    void OnStart() override;

    void ShowResult(int killCount, int time, bool isAlive) const;
    void PayGold(int baseGold);

    int _goldReward = 0;
};

}  // namespace thicket
