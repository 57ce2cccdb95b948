// The engine: one run of the game, advanced a frame at a time by whoever holds the clock.
// Only one exists at a time; the game reaches it through Time, Random, Log, Scenes and their like.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/services/calendar.h"
#include "platform/services/device.h"
#include "platform/services/log.h"

namespace thicket {

class World;

// Everything that the engine takes from the outside world.
struct EngineSetup {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    std::uint32_t seed = 0;
    std::function<DateTime()> calendar = DateTime::FromSystemClock;
    std::function<void(LogLevel, std::string_view)> log = WriteToConsole;
    SystemLanguage language = SystemLanguage::English;
    Vector2 windowPixels{1280, 720};
};

class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // Runs one frame that lasted the given real time. `draw` is called at the frame's drawing moment.
    void Frame(float seconds, const std::function<void()>& draw = {});

    void Quit() { _hasQuit = true; }
    bool HasQuit() const { return _hasQuit; }

    void ReportFault(const std::exception& error);
    int FaultCount() const { return _faultCount; }
    const std::optional<std::string>& FatalMessage() const { return _fatalMessage; }

    const EngineSetup& Setup() const { return _setup; }
    void SetWindowPixels(Vector2 size) { _setup.windowPixels = size; }
    World& GetWorld() { return *_world; }
    void AtEnd(std::function<void()> action) { _endActions.push_back(std::move(action)); }

private:
    void RunDuePhysicsSteps();

    EngineSetup _setup;
    std::unique_ptr<World> _world;
    std::vector<std::function<void()>> _endActions;
    std::optional<std::string> _fatalMessage;
    double _physicsTimeOwed = 0;
    int _faultCount = 0;
    bool _hasQuit = false;
};

}  // namespace thicket
