// Plays the real game with simulated fingers, as fast as it can, and prints what came of it as one line of
// JSON.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/host/host.h"
#include "platform/render/window_size.h"
#include "playtest/bench.h"
#include "playtest/match_command.h"
#include "playtest/monkey.h"
#include "playtest/picture_check.h"
#include "playtest/routes.h"
#include "playtest/soak.h"
#include "playtest/tour.h"

namespace thicket {
namespace {

using Json = nlohmann::ordered_json;

// Shared by all commands; each reads only the fields that its own options fill, and the rest keep
// these defaults.
struct Options {
    std::uint32_t seed = 1;
    std::string dataFolder;
    std::string map = "forest";
    std::string fighter = "1001";
    std::string shotsFolder;
    std::string referencesFolder;
    std::string language = "eng";
    std::string size = "1280x720";
    int count = 0;
};

// Keeps three decimals: 16.66667 becomes 16.667.
double Rounded(double figure) {
    return std::round(figure * 1000) / 1000;
}

Json RunMatch(PlaytestRun& run, const Options& options) {
    // The result is used unchecked, so every name that the --map option accepts must also be in
    // kMapChoices. A new map has to be added in both places.
    const MapChoice& map = *std::ranges::find(kMapChoices, options.map, &MapChoice::name);
    const MatchReport report = PlayOneMatch(run, map, options.fighter, options.shotsFolder);
    return {{"result", report.isWin ? "win" : "loss"},
            {"kills", report.kills},
            {"seconds", report.seconds},
            {"gold", report.gold},
            {"skill_uses", report.skillUses},
            {"state_hash", Format("{:016x}", report.stateHash)}};
}

// A difference with -1 pixels stands for two pictures whose sizes do not match, not for a count.
Json Checked(const PictureCheck& check) {
    Json differing = Json::array();
    for (const PictureDifference& difference : check.differing) {
        differing.push_back({{"name", difference.name}, {"pixels", difference.standingOut}});
    }
    return {{"compared", check.compared},
            {"differing", differing},
            {"missing", check.missing},
            {"unexpected", check.unexpected}};
}

Json RunTour(PlaytestRun& run, const Options& options) {
    const bool isKorean = options.language == "kor";
    // The option accepts only "kor" and "eng", so everything but Korean is English here.
    Json report = {{"shots", Tour(run, isKorean ? SystemLanguage::Korean : SystemLanguage::English,
                                  options.shotsFolder)}};
    // The comparison reads the folder that the tour has just filled, so it has to come after it.
    // Without references the report has no "pictures" entry at all.
    if (!options.referencesFolder.empty()) {
        report["pictures"] = Checked(CheckPictures(options.shotsFolder, options.referencesFolder));
    }
    return report;
}

// A tour whose pictures differ from their references fails as a fault would.
bool PicturesDiffer(const Json& report) {
    // Indexing a const JSON object with a key that it lacks is undefined, so this test has to come
    // first. It also covers a report left null by a command that threw.
    if (!report.contains("pictures")) return false;
    const Json& pictures = report["pictures"];
    return !pictures["differing"].empty() || !pictures["missing"].empty() || !pictures["unexpected"].empty();
}

Json RunMonkey(PlaytestRun& run, const Options& options) {
    Json scenes = Json::array();
    // The scenes come as a set, so each name is listed once, in the order of the enum and not of
    // the visits.
    for (const SceneIndex scene : Monkey(run, options.count)) scenes.push_back(NameOf(scene));
    return {{"scenes", scenes}};
}

Json RunSoak(PlaytestRun& run, const Options& options) {
    const SoakReport report = Soak(run, options.count);
    return {
        {"rss_kb_after_10", report.rssAfterTen}, {"rss_kb_at_end", report.rssAtEnd}, {"wins", report.wins}};
}

// Takes the options only to fit the Command signature. Times are rounded to thousandths of a
// millisecond, and triangle counts, which are kept as doubles, to whole numbers.
Json RunBench(PlaytestRun& run, const Options& /*options*/) {
    const BenchReport report = Bench(run);
    return {{"sim_ms_mean", Rounded(report.simMean)},
            {"sim_ms_p99", Rounded(report.simP99)},
            {"frame_ms_median", Rounded(report.frameMedian)},
            {"frame_ms_p99", Rounded(report.frameP99)},
            {"triangles", std::lround(report.triangles)},
            {"triangles_max", std::lround(report.mostTriangles)},
            {"first_frame_ms", Rounded(report.firstFrame)},
            {"scene_load_ms_max", Rounded(report.slowestSceneLoad)},
            {"bag_500_open_ms", Rounded(report.fullBagOpen)},
            {"bag_500_frame_ms_max", Rounded(report.fullBagSlowestFrame)},
            {"rss_kb", report.peakRss}};
}

using Command = Json (*)(PlaytestRun&, const Options&);

// Parsing writes straight into `options` and `chosen`, so both must outlive the parse. Some fields
// serve two commands, such as `count` for --frames and --matches, which works because only one
// command can be given.
void DeclareCommands(CLI::App& app, Options& options, Command& chosen) {
    const auto declare = [&](const char* name, const char* description, Command command) -> CLI::App& {
        CLI::App& declared = *app.add_subcommand(name, description);
        declared.add_option("--seed", options.seed, "Of all random numbers")->capture_default_str();
        declared.add_option("--data-dir", options.dataFolder,
                            "Where the saves live (default: a temporary folder)");
        // Parsing only notes which command was named; Run calls it later. `command` is captured by
        // value, as the parameter is gone by the time the callback runs.
        declared.callback([&chosen, command] { chosen = command; });
        return declared;
    };

    CLI::App& match = declare("match", "A bot plays from the main menu to the result screen", RunMatch);
    match.add_option("--map", options.map)
        ->check(CLI::IsMember({"forest", "ice", "desert"}))
        ->capture_default_str();
    match.add_option("--fighter", options.fighter, "An id from 1001 to 1020")->capture_default_str();
    match.add_option("--shots", options.shotsFolder, "A folder for pictures of the match");

    CLI::App& tour = declare("tour", "Saves a picture of every screen, popup and map", RunTour);
    tour.add_option("--out", options.shotsFolder, "A folder for the pictures")->required();
    tour.add_option("--language", options.language)
        ->check(CLI::IsMember({"kor", "eng"}))
        ->capture_default_str();
    tour.add_option("--size", options.size)->type_name("WxH")->capture_default_str();
    tour.add_option(
        "--references", options.referencesFolder,
        "Compares the pictures with these, and draws those that differ beside them in OUT/differences");

    declare("monkey", "Random touches, drags and keys on a rich profile", RunMonkey)
        .add_option("--frames", options.count)
        ->required()
        ->check(CLI::PositiveNumber);
    declare("soak", "Match after match, through Retry and Home", RunSoak)
        .add_option("--matches", options.count)
        ->required()
        ->check(CLI::PositiveNumber);
    declare("bench", "Times a fight of ten fighters, without and with drawing", RunBench);
    // Exactly one command must be named, or parsing throws. That is why `chosen` is never null
    // when it reaches Run.
    app.require_subcommand(1);
}

// A command that cannot go on counts as one more fault.
int Run(Command command, const Options& options) {
    // Built outside the try below: an exception from here goes to main's handler, and no JSON line
    // is printed.
    PlaytestRun run({.assetsFolder = Host::ProgramFolder() / "assets",
                     .dataFolder = options.dataFolder,
                     .seed = options.seed,
                     .windowPixels = ParseWindowSize(options.size)});
    Json report;
    int faults = 0;
    try {
        report = command(run, options);
        run.Restart();  // Closing the game can go wrong too.
    } catch (const std::exception& error) {
        WriteToConsole(LogLevel::Error, error.what());
        // Whatever the command had gathered is lost, and the Restart above is skipped when the
        // command itself threw.
        ++faults;
    }
    // Read after the Restart, so that faults from closing the game are in the sum.
    faults += run.FaultCount();
    // After an exception in the command the report is still null, and this assignment turns it
    // into an object: the line is then {"faults":1} if nothing else went wrong.
    report["faults"] = faults;
    std::cout << report.dump() << '\n';
    // Differing pictures do not raise "faults"; they show only in their own lists and in the exit
    // code.
    return faults == 0 && !PicturesDiffer(report) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace thicket

int main(int argc, char** argv) {
    try {
        CLI::App app("Plays Thicket with simulated fingers.", "playtest");
        thicket::Options options;
        thicket::Command command = nullptr;
        thicket::DeclareCommands(app, options, command);
        try {
            app.parse(argc, argv);
        } catch (const CLI::CallForHelp& help) {
            // The help request arrives as an exception too. Caught here, it prints the help and
            // exits with success; the outer handler would log it as an error and return failure.
            return app.exit(help);
        }
        return thicket::Run(command, options);
    } catch (const std::exception& error) {
        thicket::WriteToConsole(thicket::LogLevel::Error, error.what());
        return EXIT_FAILURE;
    }
}
