/*
 * Plays matches in a row on one engine and notes wins and memory. Two matches make a visit: the
 * first ends with a retry, which leads into the second without the menu, and the second goes home,
 * where the next fighter is chosen.
 */
#include "playtest/soak.h"

#include "data/data_controller.h"
#include "data/player_manager.h"
#include "playtest/match_play.h"
#include "playtest/process_figures.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"

namespace thicket {
namespace {

constexpr int kWarmUpMatches = 10;

void OwnEveryFighter() {
    // This comes first because it creates the controllers that the loop reaches through Instance.
    SaveProfileWithFighter("1001");
    for (const CharacterData* fighter : DataController::Instance().CharacterDataList()) {
        PlayerManager::Instance().AddNewCharacter(fighter->number, true);
    }
}

}  // namespace

// Each visit from the main menu has the next map and the next fighter, and plays twice.
SoakReport Soak(PlaytestRun& run, int matches) {
    run.Prepare(OwnEveryFighter);
    LaunchToMainMenu(run);

    SoakReport report;
    for (int match = 0; match < matches; ++match) {
        const bool isFirstOfVisit = match % 2 == 0;
        // Matches 0 and 1 are on the first map, 2 and 3 on the second, and match 6 is on the first
        // again.
        if (isFirstOfVisit) EnterMatch(run, kMapChoices.at(match / 2 % kMapChoices.size()));
        report.wins += PlayMatch(run, run.Seed() + match).isWin ? 1 : 0;
        report.rssAtEnd = ResidentKilobytes();
        // Overwritten until the tenth match has ended, then left alone as the level to compare the
        // end with.
        if (match < kWarmUpMatches) report.rssAfterTen = report.rssAtEnd;

        run.Tap(isFirstOfVisit ? "Result/Retry" : "Result/Home");
        if (isFirstOfVisit) continue;
        WaitForScene(run, SceneIndex::MainMenu);
        ChooseNextFighter(run);
    }
    return report;
}

}  // namespace thicket
