// The engine's clock. It never pauses; the game builds its own pausable time on top of it.
#pragma once

#include <cstdint>

namespace thicket::Time {

constexpr float kPhysicsStep = 0.02f;
constexpr float kLongestFrame = 0.1f;

float Delta();      // The length of this frame in seconds, at most kLongestFrame.
float RealDelta();  // The length of this frame as it was, before the cap.
double Now();       // The sum of all frames so far.
std::int64_t FrameCount();

// How many frames a second the window's loop aims for.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Called by the engine as a frame begins.
void Advance(float seconds);

}  // namespace thicket::Time
