/*
 * Keeps one clock per run, which Advance moves on once a frame, so that all code within a frame
 * reads the same time.
 */
#include "platform/services/time.h"

#include <algorithm>

#include "platform/per_run.h"

namespace thicket {
namespace {

struct Clock {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace

float Time::Delta() {
    return PerRun<Clock>().delta;
}

float Time::RealDelta() {
    return PerRun<Clock>().realDelta;
}

double Time::Now() {
    return PerRun<Clock>().now;
}

std::int64_t Time::FrameCount() {
    return PerRun<Clock>().frameCount;
}

int Time::TargetFrameRate() {
    return PerRun<Clock>().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    PerRun<Clock>().targetFrameRate = framesPerSecond;
}

void Time::Advance(float seconds) {
    auto& clock = PerRun<Clock>();
    // A negative length counts as zero, so that the clock cannot run backwards.
    clock.realDelta = std::max(seconds, 0.0f);
    clock.delta = std::min(clock.realDelta, kLongestFrame);
    // Adds the capped length: after a stall of 3 seconds RealDelta gives 3, but Now moves on by
    // 0.1.
    clock.now += clock.delta;
    ++clock.frameCount;
}

}  // namespace thicket
