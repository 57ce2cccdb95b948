// The game's clock, in layers that pause and speed up apart: game time ("object") for all that moves or
// counts down in a match, interface time, and a global layer under both.
#pragma once

#include "core/singleton.h"
#include "platform/services/time.h"

namespace thicket {

class TimeController final : public Singleton<TimeController> {
public:
    // The length of this frame.
    float GlobalDeltaTime() const { return _globalPause ? 0 : Time::Delta(); }
    float ObjectDeltaTime() const { return UnscaledObjectDeltaTime() * _object.speed; }
    float UIDeltaTime() const { return UnscaledUIDeltaTime() * _ui.speed; }
    float UnscaledObjectDeltaTime() const { return UnlessPaused(_object, Time::Delta()); }
    float UnscaledUIDeltaTime() const { return UnlessPaused(_ui, Time::Delta()); }

    // The length of a physics step.
    float ObjectFixedTime() const { return UnscaledObjectFixedTime() * _object.speed; }
    float UIFixedTime() const { return UnscaledUIFixedTime() * _ui.speed; }
    float UnscaledObjectFixedTime() const { return UnlessPaused(_object, Time::kPhysicsStep); }
    float UnscaledUIFixedTime() const { return UnlessPaused(_ui, Time::kPhysicsStep); }

    // Seconds since the game started; no pause stops them.
    static double FrameTime() { return Time::Now(); }
    static double UITime() { return Time::Now(); }

    bool GlobalPause() const { return _globalPause; }
    bool ObjectPause() const { return _object.isPaused; }
    bool UIPause() const { return _ui.isPaused; }
    void SetGlobalPause(bool isPaused) { _globalPause = isPaused; }
    void SetObjectPause(bool isPaused) { _object.isPaused = isPaused; }
    void SetUIPause(bool isPaused) { _ui.isPaused = isPaused; }

    float ObjectSpeed() const { return _object.speed; }
    float UISpeed() const { return _ui.speed; }
    void SetObjectSpeed(float speed) { _object.speed = speed; }
    void SetUISpeed(float speed) { _ui.speed = speed; }
    void SetObjectSpeedX1() { SetObjectSpeed(1); }
    void SetObjectSpeedX2() { SetObjectSpeed(2); }
    void SetObjectSpeedX3() { SetObjectSpeed(3); }
    void SetUISpeedX1() { SetUISpeed(1); }
    void SetUISpeedX2() { SetUISpeed(2); }
    void SetUISpeedX3() { SetUISpeed(3); }

    // Every layer runs again, at speed 1.
    void InitTimeController();

private:
    struct TimeLayer {
        bool isPaused = false;
        float speed = 1;
    };

    float UnlessPaused(const TimeLayer& layer, float seconds) const;

    bool _globalPause = false;
    TimeLayer _object;
    TimeLayer _ui;
};

}  // namespace thicket
