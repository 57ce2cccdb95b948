/*
 * Plays whole matches from a seed and checks that they repeat, that their gold is saved and that
 * enemies keep moving. Play starts the game anew for each match and reports its outcome, and
 * StuckWatch looks on through the callback for each frame.
 */
#include "characters/character.h"
#include "data/player_manager.h"
#include "match/ai/enemy_ctrl.h"
#include "match/character_spawn_controller.h"
#include "platform/navigation/path_agent.h"
#include "playtest/match_play.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

class BotMatch : public EngineTest {
protected:
    MatchReport Play(const MapChoice& map, std::uint32_t seed, const std::function<void()>& eachFrame = {}) {
        SaveProfileWithFighter("1001");
        // The seed and the profile must be in place before the restart, so that the new run begins
        // with them.
        setup.seed = seed;
        Restart();
        LaunchToMainMenu(*this);
        EnterMatch(*this, map);
        return PlayMatch(*this, seed, eachFrame);
    }
};

TEST_F(BotMatch, SameSeedGivesTheSameMatchAndItsGoldIsSaved) {
    int gold = 0;
    std::vector<std::uint64_t> hashes;
    // The repeated 7 must give equal hashes, and the 8 shows that the hash depends on the seed at
    // all.
    for (const std::uint32_t seed : {7, 7, 8}) {
        const MatchReport report = Play(kMapChoices[0], seed);
        // Five kills bring 150 in a won match and 25 in a lost one.
        gold += report.isWin ? report.kills * 10 + 100 : report.kills * 5;
        hashes.push_back(report.stateHash);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_NE(hashes[0], hashes[2]);
    Restart();
    EXPECT_EQ(PlayerManager::Instance().InfoArgs().gold, gold);
}

// How many frames in a row each enemy has had a way to go, was free to go it, and got nowhere.
class StuckWatch {
public:
    void Look() {
        for (const Character* fighter : CharacterSpawnController::Instance()->Fighters()) {
            const auto* mind = fighter->Object().Find<EnemyCtrl>();
            if (mind == nullptr || !fighter->IsAlive()) continue;
            auto& [place, frames] = _enemies[fighter->InstanceId()];
            const bool wantsToWalk = !fighter->DisMovable() && mind->navMeshAgent->RemainingLength() > 1 &&
                                     Distance(fighter->Position(), mind->moveToLoc) > 1;
            // The distance is measured from where the count began and not from the last frame. An
            // enemy creeping 0.02 a frame is 0.06 away by the third, so its count starts again.
            frames = wantsToWalk && Distance(fighter->Position(), place) < 0.05f ? frames + 1 : 0;
            if (frames == 0) place = fighter->Position();
            if (frames <= longest) continue;
            longest = frames;
            where = place;
        }
    }

    int longest = 0;
    Vector3 where;

private:
    std::map<int, std::pair<Vector3, int>> _enemies;
};

TEST_F(BotMatch, NoEnemyStaysStuckOnAnyMap) {
    for (const MapChoice& map : kMapChoices) {
        StuckWatch watch;
        Play(map, 1, [&watch] { watch.Look(); });
        EXPECT_LT(watch.longest, 45) << map.name << " at " << testing::PrintToString(watch.where);
    }
}

}  // namespace
}  // namespace thicket
