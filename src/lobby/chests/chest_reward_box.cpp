/*
 * Writes one reward into the widgets of a tile. Each kind of reward touches only its own widgets,
 * so a tile must come from the template of that kind, as the other pointers may be null.
 */
#include "lobby/chests/chest_reward_box.h"

#include "platform/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {

void ChestRewardBox::SetCoinReward(int count) {
    ShowCount(count);
}

void ChestRewardBox::SetCharCardReward(const Sprite* icon, int count, float fillAmount, int level,
                                       std::string exp) {
    _rewardIcon->sprite = icon;
    ShowCount(count);
    _fillImage->fillAmount = fillAmount;
    _levelText->text = std::to_string(level);
    _curExpText->text = std::move(exp);
}

// Items show no count, so the count text is left alone.
void ChestRewardBox::SetItemReward(const Sprite* icon, const Sprite* background) {
    _rewardIcon->sprite = icon;
    _rewardBg->sprite = background;
}

void ChestRewardBox::ShowCount(int count) {
    _countText->text = Format("+{}", count);
}

}  // namespace thicket
