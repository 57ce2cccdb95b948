/*
 * Makes the waits that a sequence yields and ends sequences through weak handles, which do not
 * keep them alive.
 */
#include "platform/scene/sequence.h"

#include "platform/fault.h"
#include "platform/scene/sequence_runner.h"
#include "platform/services/time.h"

namespace thicket {

Wait NextFrame() {
    return {.frame = Time::FrameCount() + 1};
}

Wait Seconds(float seconds) {
    // Seven frames of 1/30 s must count as 7/30 s, however the sum was rounded.
    constexpr double kRoundingSlack = 1e-5;
    // Both conditions must hold, so even Seconds(0) waits for the next frame.
    return {.frame = Time::FrameCount() + 1, .time = Time::Now() + seconds - kRoundingSlack};
}

Wait EndOfFrame() {
    return {.isEndOfFrame = true};
}

void Sequence::promise_type::unhandled_exception() {
    // Rethrows the current exception inside the guard; the coroutine then reaches its final
    // suspend and counts as done.
    RunGuarded([] { throw; });
}

Sequence::~Sequence() {
    if (_coroutine) _coroutine.destroy();
}

bool SequenceHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && !running->HasEnded();
}

void SequenceHandle::Stop() const {
    if (const auto running = _running.lock()) running->isStopped = true;
}

}  // namespace thicket
