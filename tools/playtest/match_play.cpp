/*
 * Lets the bot play a match that has already been entered, and reports what the match changed. The
 * saved totals are read before and after and subtracted, while skill presses and the state hash
 * are gathered during play. The per-frame work sits in the condition given to RunUntil, which is
 * evaluated once before every frame.
 */
#include "playtest/match_play.h"

#include <bit>

#include "characters/character.h"
#include "data/player_manager.h"
#include "data/quest_controller.h"
#include "match/character_spawn_controller.h"
#include "match/controls/joystick.h"
#include "match/controls/tap_button.h"
#include "match/game_over_popup.h"
#include "match/game_scene.h"
#include "playtest/bot.h"
#include "playtest/routes.h"

namespace thicket {
namespace {

constexpr float kLongestMatch = 15 * 60;

// FNV-1a, a word at a time.
constexpr std::uint64_t kHashStart = 0xCBF29CE484222325U;
constexpr std::uint64_t kHashPrime = 0x100000001B3U;

// Mixes in the exact bits of each value, so the smallest drift in a position changes the hash, as
// does a different order of the fighters.
void HashFighters(std::uint64_t& hash) {
    for (const Character* fighter : CharacterSpawnController::Instance()->Fighters()) {
        const Vector3 position = fighter->Position();
        for (const float value : {position.x, position.y, position.z, static_cast<float>(fighter->hp)}) {
            hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * kHashPrime;
        }
    }
}

// What the saves have counted so far; a match's own figures are the difference that it makes.
MatchReport SavedTotals() {
    const QuestController& quests = QuestController::Instance();
    return {.kills = quests.GetRecordData(DailyRecordType::Kill),
            .seconds = quests.GetRecordData(DailyRecordType::LiveTime),
            .gold = PlayerManager::Instance().InfoArgs().gold};
}

}  // namespace

MatchReport PlayMatch(Fingers& fingers, std::uint64_t seed, const std::function<void()>& eachFrame) {
    WaitForPlay(fingers);
    const MatchReport before = SavedTotals();
    MatchReport report{.stateHash = kHashStart};
    Event<>& skillPresses = GameScene::Instance()->joystickController->_skillButton->touchEvent;
    // Refers to the local report, so it has to be removed before this function returns.
    const auto counting = skillPresses.Add([&report] { ++report.skillUses; });

    Bot bot(seed);
    // The state is hashed before the bot acts, and the call that finds play over neither hashes
    // nor acts.
    const auto playOn = [&] {
        if (!GameScene::IsPlayGame()) return true;
        HashFighters(report.stateHash);
        if (eachFrame) eachFrame();
        bot.Act();
        return false;
    };
    fingers.RunUntil(playOn, kLongestMatch);
    // Play has ended with thumbs possibly still down; they must not stay down on the result
    // screen.
    bot.LiftThumbs();
    skillPresses.Remove(counting);
    fingers.RunUntil([] { return GameScene::Instance()->_gameOverPopup->IsActive(); });
    fingers.RunFor(0.5f);

    const MatchReport after = SavedTotals();
    // Winning means that the player's fighter is still alive at the end.
    report.isWin = CharacterSpawnController::Instance()->Fighters().at(kPlayerIdx)->IsAlive();
    report.kills = after.kills - before.kills;
    report.seconds = after.seconds - before.seconds;
    report.gold = after.gold - before.gold;
    return report;
}

}  // namespace thicket
