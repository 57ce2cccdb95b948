// One tile of an opened chest: its coins, its fighter cards or one of its items.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace thicket {

class Image;
class Sprite;
class Text;

class ChestRewardBox final : public Component {
public:
    void SetCoinReward(int count);
    void SetCharCardReward(const Sprite* icon, int count, float fillAmount, int level, std::string exp);
    void SetItemReward(const Sprite* icon, const Sprite* background);

    // Set by the template, as far as its kind of tile has them.
    Image* _rewardIcon = nullptr;
    Text* _countText = nullptr;
    Image* _fillImage = nullptr;
    Text* _levelText = nullptr;
    Text* _curExpText = nullptr;
    Image* _rewardBg = nullptr;

private:
    void ShowCount(int count);
};

}  // namespace thicket
