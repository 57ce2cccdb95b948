/*
 * Turns moments of the game into analytics events, each with a log line beside it. The functions
 * keep no state and can be called in any order. Several share an event name, so their parameters
 * are what tells them apart in the analytics.
 */
#include "core/services/firebase_manager.h"

#include "platform/services/analytics.h"
#include "platform/services/calendar.h"
#include "platform/services/log.h"

namespace thicket::FirebaseManager {
namespace {

// The clock is read once, so all fields belong to the same moment. The hour is on the 12-hour
// clock: 15:04:05 is written as 03:04:05.
Analytics::Parameter TimeStamp() {
    const DateTime now = Calendar::Now();
    return {Analytics::kParameterContent,
            Format("{:04}/{:02}/{:02}-{:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(), now.Hour12(),
                   now.Minute(), now.Second())};
}

}  // namespace

void EventAppOpen() {
    Log::Info("App Open");
    Analytics::Current().LogEvent(Analytics::kEventAppOpen, {});
}

void EventNewDateOpen() {
    Log::Info("New Date");
    // Goes out under the same event name as EventAppOpen; only the time stamp marks it as a new
    // date.
    Analytics::Current().LogEvent(Analytics::kEventAppOpen, {TimeStamp()});
}

void EventGameStart(std::string_view mapID, std::string_view charId) {
    Log::Info("GAME START: {} : {}", mapID, charId);
    Analytics::Current().LogEvent(Analytics::kEventSelectContent,
                                  {{Analytics::kParameterContent, std::string(mapID)},
                                   {Analytics::kParameterCharacter, std::string(charId)},
                                   TimeStamp()});
}

void EventGameEnd(std::string_view mapID) {
    Log::Info("GAME END");
    // Shares its event name with EventGameStart, which differs by also sending the character.
    Analytics::Current().LogEvent(Analytics::kEventSelectContent,
                                  {{Analytics::kParameterContent, std::string(mapID)}, TimeStamp()});
}

void EventPurchase(std::string_view item) {
    Log::Info("Purchase : {}", item);
    Analytics::Current().LogEvent(Analytics::kEventPurchase,
                                  {{Analytics::kEventPurchase, std::string(item)}, TimeStamp()});
}

}  // namespace thicket::FirebaseManager
