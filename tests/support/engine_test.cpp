/*
 * Gives each test an engine and fails the test on faults or fatal errors it has not taken. The
 * engine counts its faults, and TakeFaults remembers how many are accounted for; a Restart checks
 * the old engine, replaces it and starts that account afresh. ReplaceAsset grows a private asset
 * tree in which replaced files are real and the rest are links to the build's.
 */
#include "support/engine_test.h"

#include <fstream>

#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace thicket {
namespace {

namespace fs = std::filesystem;

// A link to a folder becomes a real folder of links, which can be changed without touching the build's.
void MakeOwnFolder(const fs::path& folder) {
    if (!fs::is_symlink(folder)) {
        fs::create_directory(folder);
        return;
    }
    const fs::path shared = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    // One level deep: subfolders stay links until ReplaceAsset steps into them.
    for (const auto& entry : fs::directory_iterator(shared)) {
        fs::create_symlink(entry, folder / entry.path().filename());
    }
}

}  // namespace

EngineTest::EngineTest() {
    setup.assetsFolder = fs::path(BUILD_FOLDER) / "assets";
    setup.dataFolder = folder.Path() / "data";
    setup.seed = 1;
    // Reads `now` at each call, so a test can move the time while the engine runs.
    setup.calendar = [this] { return now; };
    setup.log = [this](LogLevel level, std::string_view line) { log.emplace_back(level, line); };
    fs::create_directory(setup.dataFolder);
    engine.emplace(setup);
}

void EngineTest::TearDown() {
    ExpectNoFaults();
}

void EngineTest::Restart() {
    ExpectNoFaults();
    // The old engine's count goes with it, so faults raised while it closes can be seen in the log
    // alone.
    const int faultsLogged = CountLogged("Fault");
    engine.emplace(setup);
    EXPECT_EQ(CountLogged("Fault"), faultsLogged) << "as the engine ended: " << log.back().second;
    _faultsTaken = 0;
    _isFatalTaken = false;
}

void EngineTest::ExpectNoFaults() {
    std::string faults;
    for (const auto& [level, line] : log) {
        if (line.starts_with("Fault")) faults += line + "\n";
    }
    EXPECT_EQ(TakeFaults(), 0) << faults.substr(0, 2000);
    EXPECT_TRUE(_isFatalTaken || !engine->FatalMessage()) << engine->FatalMessage().value_or("");
}

int EngineTest::TakeFaults() {
    // With 5 faults counted and 3 taken before, this gives 2, and 0 if asked again.
    return engine->FaultCount() - std::exchange(_faultsTaken, engine->FaultCount());
}

std::string EngineTest::TakeFatalMessage() {
    _isFatalTaken = true;
    return engine->FatalMessage().value_or("");
}

int EngineTest::CountLogged(std::string_view text, std::optional<LogLevel> level) const {
    return static_cast<int>(std::ranges::count_if(log, [&](const auto& entry) {
        // Without a level the entry is compared with its own, which matches.
        return entry.first == level.value_or(entry.first) && entry.second.find(text) != std::string::npos;
    }));
}

void EngineTest::ReplaceAsset(std::string_view asset, std::string_view content) {
    const fs::path copy = folder.Path() / "assets";
    // The first call alone makes this link; afterwards the setup already points at the copy.
    if (setup.assetsFolder != copy) fs::create_symlink(std::exchange(setup.assetsFolder, copy), copy);
    fs::path place = copy;
    // For "maps/forest.map" this makes `assets` a real folder, then `assets/maps`, and ends at the
    // file's place.
    for (const fs::path& step : fs::path(asset)) {
        MakeOwnFolder(place);
        place /= step;
    }
    // Writing through a link would change the build's own file.
    fs::remove(place);
    std::ofstream(place, std::ios::binary) << content;
}

std::string EngineTest::PictureAt(std::string_view path) {
    const SceneObject* shown = Find(path);
    const Sprite* sprite = shown != nullptr ? shown->Get<Image>().sprite : nullptr;
    return sprite != nullptr ? sprite->Name() : "";
}

}  // namespace thicket

// GoogleTest finds this through the argument's namespace, so it has to be in `glm`.
void glm::PrintTo(const vec2& vector, std::ostream* out) {
    *out << thicket::Format("({}, {})", vector.x, vector.y);
}

void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << thicket::Format("({}, {}, {})", vector.x, vector.y, vector.z);
}
