/*
 * Advances one run of the game frame by frame and holds the pointer through which free functions
 * reach it. A frame moves from clock and input through physics, interface and component steps to
 * drawing, then destroys what is pending and applies a scene change. Errors caught by guarded
 * steps come back here, to be counted or to end the run.
 */
#include "platform/engine.h"

#include "platform/fault.h"
#include "platform/input/input.h"
#include "platform/per_run.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/services/time.h"
#include "platform/ui/interface.h"

namespace thicket {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(EngineSetup setup) : _setup(std::move(setup)) {
    if (currentEngine != nullptr) throw std::logic_error("Only one engine runs at a time");
    _world = std::make_unique<World>();
    // Set last, so a world that fails to build leaves no dangling pointer.
    currentEngine = this;
}

Engine::~Engine() {
    // Objects go first, then end actions in reverse order, while Current still answers.
    _world->DestroyEverything();
    while (!_endActions.empty()) {
        const auto action = std::move(_endActions.back());
        // Removed before it runs, so an action may add another, which the loop then picks up.
        _endActions.pop_back();
        action();
    }
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (currentEngine == nullptr) throw std::logic_error("No engine is running");
    return *currentEngine;
}

bool Engine::Exists() {
    return currentEngine != nullptr;
}

void Engine::Frame(float seconds, const std::function<void()>& draw) {
    if (_hasQuit) return;
    Time::Advance(seconds);
    Input::BeginFrame();
    _world->StartNewComponents();
    RunDuePhysicsSteps();
    Interface::LayOut();
    Interface::DispatchPointers();
    _world->RunFrameSteps();
    _world->Sequences().ResumeDue();
    _world->RunAnimationSteps();
    _world->RunLateFrameSteps();
    Interface::LayOut();
    if (draw) RunGuarded(draw);
    _world->Sequences().ResumeAtEndOfFrame();
    _world->DestroyPending();
    Scenes::ApplyPendingChange();
}

void Engine::RunDuePhysicsSteps() {
    // The remainder carries over: if a step is 0.02 and 0.05 is owed, two steps run and 0.01
    // waits.
    _physicsTimeOwed += Time::Delta();
    while (_physicsTimeOwed >= Time::kPhysicsStep) {
        _physicsTimeOwed -= Time::kPhysicsStep;
        _world->RunPhysicsSteps();
        PerRun<PhysicsWorld>().Step();
    }
}

void Engine::ReportFault(const std::exception& error) {
    // What fails after a fatal error only follows from it, and would bury its one line.
    if (_fatalMessage) return;
    if (dynamic_cast<const FatalError*>(&error) != nullptr) {
        _fatalMessage = error.what();
        // The current frame still finishes; the next call to Frame returns at once.
        Quit();
        return;
    }
    ++_faultCount;
    Log::Error("Fault: {}", error.what());
}

void ReportFault(const std::exception& error) {
    Engine::Current().ReportFault(error);
}

void AtEndOfRun(std::function<void()> action) {
    Engine::Current().AtEnd(std::move(action));
}

}  // namespace thicket
