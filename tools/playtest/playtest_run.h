// One playtest's engine, data folder and fingers.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/engine.h"
#include "playtest/fingers.h"
#include "playtest/temporary_folder.h"

namespace thicket {

class PlaytestRun : public Fingers {
public:
    // Without a data folder it takes a temporary one. Only the faults of the log are shown.
    explicit PlaytestRun(EngineSetup setup);

    // Lets `save` write the profile on an engine of its own, before the game starts.
    void Prepare(const std::function<void()>& save);

    // As if the game had been closed. A fatal error of the engine that ends is thrown from here.
    void Restart();

    int FaultCount() const { return _faultCount; }  // Of all its engines, their last steps included.
    std::uint32_t Seed() const { return _setup.seed; }

private:
    std::optional<TemporaryFolder> _temporaryFolder;
    int _faultCount = 0;
    EngineSetup _setup;
    std::optional<Engine> _engine;
};

}  // namespace thicket
