/*
 * Puts a chest's reward on one line of text for the log, with a space after each item number.
 */
#include "data/chest_popup_reward_args.h"

#include "platform/format.h"

namespace thicket {

std::string ChestPopupRewardArgs::ToString() const {
    std::string equips;
    for (const std::string& number : equipList) equips += number + " ";
    return Format("Char Code : {}, Count : {}, equips : {}, coin : {}", charCode, cardCount, equips, coin);
}

}  // namespace thicket
