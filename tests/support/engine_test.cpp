#include "support/engine_test.h"

#include <fstream>

namespace thicket {

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    setup.assetsFolder = fs::path(BUILD_FOLDER) / "assets";
    setup.dataFolder = folder.Path() / "data";
    setup.seed = 1;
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
    engine.emplace(setup);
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
    return engine->FaultCount() - std::exchange(_faultsTaken, engine->FaultCount());
}

std::string EngineTest::TakeFatalMessage() {
    _isFatalTaken = true;
    return engine->FatalMessage().value_or("");
}

int EngineTest::CountLogged(std::string_view text, std::optional<LogLevel> level) const {
    return static_cast<int>(std::ranges::count_if(log, [&](const auto& entry) {
        return entry.first == level.value_or(entry.first) && entry.second.find(text) != std::string::npos;
    }));
}

void EngineTest::ReplaceAsset(std::string_view asset, std::string_view content) {
    const fs::path copy = folder.Path() / "assets";
    if (setup.assetsFolder != copy) {
        fs::create_directories(copy);
        for (const auto& entry : fs::recursive_directory_iterator(setup.assetsFolder)) {
            const fs::path twin = copy / entry.path().lexically_relative(setup.assetsFolder);
            if (entry.is_directory()) {
                fs::create_directory(twin);
            } else {
                fs::create_symlink(entry, twin);
            }
        }
        setup.assetsFolder = copy;
    }
    fs::remove(copy / asset);
    fs::create_directories((copy / asset).parent_path());
    std::ofstream(copy / asset, std::ios::binary) << content;
}

}  // namespace thicket

void glm::PrintTo(const vec2& vector, std::ostream* out) {
    *out << thicket::Format("({}, {})", vector.x, vector.y);
}

void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << thicket::Format("({}, {}, {})", vector.x, vector.y, vector.z);
}
