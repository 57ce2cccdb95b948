/*
 * Saves a profile with the chosen fighter, then goes from launch to result, taking pictures on the
 * way only if a folder was given.
 */
#include "playtest/match_command.h"

#include "playtest/profiles.h"
#include "playtest/screenshots.h"

namespace thicket {

MatchReport PlayOneMatch(PlaytestRun& run, const MapChoice& map, const std::string& fighterId,
                         const std::filesystem::path& shotsFolder) {
    // At 30 frames a second of game time, this is a picture about every 3.3 s, starting with
    // frame_00100.
    constexpr int kFramesPerShot = 100;
    run.Prepare([&] { SaveProfileWithFighter(fighterId); });
    std::optional<Screenshots> screenshots;
    if (!shotsFolder.empty()) screenshots.emplace();
    const auto shoot = [&](const std::string& name) {
        if (screenshots) screenshots->Save(shotsFolder / (name + ".png"));
    };

    LaunchToMainMenu(run);
    EnterMatch(run, map);
    run.RunFor(1);
    shoot("countdown");
    int frame = 0;
    const MatchReport report = PlayMatch(run, run.Seed(), [&] {
        if (++frame % kFramesPerShot == 0) shoot(Format("frame_{:05}", frame));
    });
    shoot("result");
    return report;
}

}  // namespace thicket
