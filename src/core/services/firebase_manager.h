// The game's analytics events. Each writes a line to the log and hands one event to the analytics service.
#pragma once

#include <string_view>

namespace thicket::FirebaseManager {

void EventAppOpen();
void EventNewDateOpen();
void EventGameStart(std::string_view mapID, std::string_view charId);
void EventGameEnd(std::string_view mapID);
void EventPurchase(std::string_view item);

}  // namespace thicket::FirebaseManager
