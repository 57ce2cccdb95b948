/*
 * Starts sequences, resumes those whose wait is over and frees the ended ones. Stopping only sets
 * a flag, so the coroutine itself lives until Sweep.
 */
#include "platform/scene/sequence_runner.h"

#include "platform/services/time.h"

namespace thicket {

SequenceHandle SequenceRunner::Start(Sequence sequence, std::vector<SequenceHandle>& owned) {
    const auto running = std::make_shared<RunningSequence>(std::move(sequence));
    _running.push_back(running);
    owned.emplace_back(running);
    running->sequence.Resume();
    return SequenceHandle(running);
}

void SequenceRunner::Resume(bool isEndOfFrame) {
    // By index, because a sequence may start others.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = _running.size(); index < count; ++index) {
        // The reference outlives growth of the vector, because each element points to its own heap
        // object. The count is fixed beforehand, so a sequence started here waits for a later
        // pass.
        RunningSequence& running = *_running[index];
        if (running.HasEnded()) continue;
        const Wait& wait = running.sequence.CurrentWait();
        if (wait.isEndOfFrame == isEndOfFrame && wait.frame <= Time::FrameCount() &&
            wait.time <= Time::Now()) {
            running.sequence.Resume();
        }
    }
}

void SequenceRunner::Sweep() {
    std::erase_if(_running, [](const auto& running) { return running->HasEnded(); });
}

}  // namespace thicket
