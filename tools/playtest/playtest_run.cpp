/*
 * Runs one engine at a time, set up alike each time, over a data folder that outlives it, so a
 * restart finds the files that the engine before it left there.
 */
#include "playtest/playtest_run.h"

#include "platform/fault.h"

namespace thicket {

PlaytestRun::PlaytestRun(EngineSetup setup) : _setup(std::move(setup)) {
    if (_setup.dataFolder.empty()) _setup.dataFolder = _temporaryFolder.emplace().Path();
    _setup.log = [this](LogLevel level, std::string_view line) {
        if (!line.starts_with("Fault")) return;
        ++_faultCount;
        WriteToConsole(level, line);
    };
    _engine.emplace(_setup);
}

void PlaytestRun::Prepare(const std::function<void()>& save) {
    save();
    Restart();
}

void PlaytestRun::Restart() {
    // Read first, because emplace destroys the old engine, and its message with it, before it
    // builds the new one.
    if (const auto& fatal = _engine->FatalMessage()) throw FatalError(*fatal);
    _engine.emplace(_setup);
}

}  // namespace thicket
