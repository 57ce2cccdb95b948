/*
 * Turns a chest's numbers into its three rows of text, where 10 and 20 coins become the range "10
 * ~ 20".
 */
#include "lobby/shop/box_option_sub.h"

#include "data/chest_data.h"
#include "lobby/shop/reward_text.h"
#include "platform/format.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

void ShowRow(BoxOptionSub& row, bool isShown, std::string text) {
    row.SetActive(isShown);
    row.optionText->text = std::move(text);
}

std::string RangeText(RewardType kind, int least, int most) {
    return RewardText(kind, Format("{} ~ {}", least, most));
}

}  // namespace

void ShowChestContent(const ChestContentRows& rows, const ChestPurchaseDataArgs& chest) {
    const auto [coins, items, cards] = rows;
    // A greatest amount of zero hides the row, whatever the least amount is. The text is set even
    // then.
    ShowRow(*coins, chest.coinMax != 0, RangeText(RewardType::COIN, chest.coinMin, chest.coinMax));
    // Items come in two counts shown as one sum, so 3 and 2 read as 5.
    ShowRow(*items, chest.itemCount1 != 0, RewardText(RewardType::ITEM, chest.itemCount1 + chest.itemCount2));
    ShowRow(*cards, chest.cardMax != 0, RangeText(RewardType::CHARCARD, chest.cardMin, chest.cardMax));
}

}  // namespace thicket
