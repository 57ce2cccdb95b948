// Keeps the running sequences and resumes each when its wait is over, in the order they were started.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/sequence.h"

namespace thicket {

struct RunningSequence {
    explicit RunningSequence(Sequence started) : sequence(std::move(started)) {}

    bool HasEnded() const { return isStopped || sequence.IsDone(); }

    Sequence sequence;
    bool isStopped = false;
};

class SequenceRunner {
public:
    // Runs the sequence to its first wait. Its handle joins `owned` before that, so that it can stop itself.
    SequenceHandle Start(Sequence sequence, std::vector<SequenceHandle>& owned);
    void ResumeDue() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }

    // Frees the ended ones. Never called while a sequence is on the stack.
    void Sweep();

private:
    void Resume(bool isEndOfFrame);

    std::vector<std::shared_ptr<RunningSequence>> _running;
};

}  // namespace thicket
