/*
 * Puts an amount into the localized text chosen by its kind. The whole-number form goes through
 * the text form, so 5 and "5 ~ 10" get the same wording around them.
 */
#include "lobby/shop/reward_text.h"

#include "lobby/texts.h"

namespace thicket {
namespace {

std::string_view TextCodeOf(RewardType kind) {
    switch (kind) {
        case RewardType::COIN: return "14301";
        case RewardType::CHARCARD: return "14302";
        case RewardType::ITEM: return "14304";
        case RewardType::KEY1: return "14201";
        case RewardType::KEY2: return "23021";
        case RewardType::GEM: return "23020";
        default: return "";
    }
}

}  // namespace

std::string RewardText(RewardType kind, std::string_view amount) {
    return LocalText(TextCodeOf(kind), amount);
}

std::string RewardText(RewardType kind, int amount) {
    return RewardText(kind, std::to_string(amount));
}

}  // namespace thicket
