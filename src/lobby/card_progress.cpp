/*
 * Compares a fighter's cards with the price of its next level to make a label and a bar's fill.
 */
#include "lobby/card_progress.h"

#include "data/amounts.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "platform/format.h"

namespace thicket {

CardProgress CardProgress::Of(std::string_view charId) {
    const PlayerManager& player = PlayerManager::Instance();
    const auto cost = DataController::Instance().GetCharLevelupRequire(player.GetCharacterLevel(charId));
    // No price means no further level, so the bar is shown full.
    if (!cost) return {"MAX/MAX", 1};
    const int cards = player.GetCharacterCardCount(charId);
    return {Format("{}/{}", cards, cost->cards), ShareReached(cards, cost->cards)};
}

}  // namespace thicket
