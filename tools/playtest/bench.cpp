/*
 * Plays through the game offscreen and times its frames. A Stopwatch hooks into the run's
 * `afterFrame`, and its Note keeps the last frame, the slowest one and the scene loads while the
 * other methods steer the game. Bench measures start-up, lobby, fights and a full bag with drawing
 * on, then fights again with drawing off, which gives the simulation's share.
 */
#include "playtest/bench.h"

#include <algorithm>
#include <numeric>

#include "content/scenes.h"
#include "match/character_spawn_controller.h"
#include "match/game_scene.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/scenes.h"
#include "playtest/bot.h"
#include "playtest/process_figures.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"

namespace thicket {
namespace {

constexpr int kFighters = 10;
constexpr std::size_t kDrawnFramesPerMap = 300;
constexpr std::size_t kPlainFramesPerMap = 1500;
constexpr int kManyItems = 500;
constexpr int kBagSwipes = 12;

using Samples = std::vector<double>;

double Mean(const Samples& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

// Takes a copy, since it sorts. The index rounds down: for 300 samples the 99th percentile is at
// 299 * 99 / 100 = 296, and 100 gives the largest. An empty list makes `at` throw.
double Percentile(Samples samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

class Stopwatch {
public:
    explicit Stopwatch(PlaytestRun& run) : _run(run) {
        run.afterFrame = [this](double milliseconds) { Note(milliseconds); };
    }
    // The hook holds this object's address, so it must not outlast it.
    ~Stopwatch() { _run.afterFrame = nullptr; }

    // Starts matches afresh on each map until it has that many frames of a full field from each.
    Samples TimeFights(std::size_t framesPerMap, const std::function<void()>& eachFrame = {}) {
        Samples times;
        for (const MapChoice& map : kMapChoices) {
            // A running total: at 300 frames a map, the second map goes on until there are 600.
            const std::size_t wanted = times.size() + framesPerMap;
            while (times.size() < wanted) {
                EnterMatch(_run, map);
                WaitForPlay(_run);
                // The sample count differs from match to match, so each bot gets another seed,
                // still derived from the run's own.
                Bot bot(_run.Seed() + times.size());
                do {
                    bot.Act();
                    _run.RunFrames();
                    // Note has set this during RunFrames. The frame in which the field drops below
                    // ten still counts; after it a new match begins, unless there are enough
                    // samples.
                    times.push_back(_lastFrame);
                    if (eachFrame) eachFrame();
                } while (times.size() < wanted &&
                         CharacterSpawnController::Instance()->AliveCount() >= kFighters);
                bot.LiftThumbs();
                GoHome(_run);
            }
        }
        return times;
    }

    void VisitLobby() {
        for (const char* button : {"Fighters", "Equipment", "Quests", "Shop"}) {
            _run.Tap(button);
            _run.RunFor(1);
            GoHome(_run);
        }
    }

    struct FullBag {
        double open = 0;
        double slowestFrame = 0;
    };

    // Opens the equipment screen on a full bag, and swipes its list up and down.
    FullBag TimeFullBag() {
        FillBagTo(kManyItems);
        FullBag bag;
        _run.Tap("Equipment");
        _run.RunFor(1);
        bag.open = _lastSceneLoad;

        const Vector2 middle = Fingers::CenterOf(Fingers::Element("Items"));
        // Forgets the frames spent opening the screen, which `open` covers.
        _slowestFrame = 0;
        for (int swipe = 0; swipe < kBagSwipes; ++swipe) {
            // Two swipes one way, then two back, each 220 long; twelve make three rounds.
            const Vector2 stroke(0, swipe % 4 < 2 ? 110.0f : -110.0f);
            _run.Drag(middle - stroke, middle + stroke, 6);
            _run.RunFrames(4);
        }
        bag.slowestFrame = _slowestFrame;
        GoHome(_run);
        return bag;
    }

    double slowestSceneLoad = 0;

private:
    void Note(double milliseconds) {
        if (_hasJustLoaded) {
            // A load is timed as two frames, the one in which the load count rose and the one
            // after it: 40 ms and then 15 ms give 55. `_lastFrame` must still hold the earlier
            // frame here.
            _lastSceneLoad = _lastFrame + milliseconds;
            slowestSceneLoad = std::max(slowestSceneLoad, _lastSceneLoad);
        }
        // `exchange` hands back the count of the frame before, so this is true if a scene was
        // loaded since then.
        _hasJustLoaded = std::exchange(_loadCount, Scenes::LoadCount()) != Scenes::LoadCount();
        _lastFrame = milliseconds;
        _slowestFrame = std::max(_slowestFrame, milliseconds);
    }

    PlaytestRun& _run;
    double _lastFrame = 0;
    double _lastSceneLoad = 0;
    double _slowestFrame = 0;
    // Starts at the present count, so scenes loaded before the stopwatch existed are left out.
    int _loadCount = Scenes::LoadCount();
    bool _hasJustLoaded = false;
};

}  // namespace

BenchReport Bench(PlaytestRun& run) {
    BenchReport report;
    run.Prepare(SaveRichProfile);
    Window window({.isOffscreen = true});
    Renderer renderer(window);
    run.draw = [&renderer] {
        renderer.Draw();
        renderer.Finish();
    };
    // The first frame only builds the loading scene.
    StartGame();
    run.RunFrames(2);
    report.firstFrame = MillisecondsSinceLaunch();

    Stopwatch stopwatch(run);
    ReachMainMenu(run);
    stopwatch.VisitLobby();
    Samples triangles;
    const Samples drawn =
        stopwatch.TimeFights(kDrawnFramesPerMap, [&] { triangles.push_back(renderer.TrianglesDrawn()); });
    const auto fullBag = stopwatch.TimeFullBag();
    // Turns drawing off for the plain fights, and also drops the reference to the local renderer
    // before it is destroyed.
    run.draw = nullptr;
    const Samples plain = stopwatch.TimeFights(kPlainFramesPerMap);

    report.simMean = Mean(plain);
    report.simP99 = Percentile(plain, 99);
    report.frameMedian = Percentile(drawn, 50);
    report.frameP99 = Percentile(drawn, 99);
    report.triangles = Mean(triangles);
    report.mostTriangles = Percentile(triangles, 100);
    report.slowestSceneLoad = stopwatch.slowestSceneLoad;
    report.fullBagOpen = fullBag.open;
    report.fullBagSlowestFrame = fullBag.slowestFrame;
    report.peakRss = PeakResidentKilobytes();
    return report;
}

}  // namespace thicket
