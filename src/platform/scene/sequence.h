// Timed behaviour that reads top to bottom: a coroutine that a component starts and the engine resumes.
// Give a sequence its arguments by value; a reference may be gone by the first wait's end.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace thicket {

// What a sequence can co_await.
struct Wait {
    std::int64_t frame = 0;  // The first frame on which it may go on.
    double time = 0;
    bool isEndOfFrame = false;
};

Wait NextFrame();
Wait Seconds(float seconds);  // On the engine's clock, which no pause stops.
Wait EndOfFrame();            // After this frame is drawn.

class Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        static void return_void() {}
        static void unhandled_exception();

        Wait wait;
    };

    Sequence(Sequence&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    void Resume() { _coroutine.resume(); }
    bool IsDone() const { return _coroutine.done(); }
    const Wait& CurrentWait() const { return _coroutine.promise().wait; }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Sequence(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

struct RunningSequence;

// A started sequence. An empty handle, or that of an ended sequence, is safe to stop.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<RunningSequence> running) : _running(std::move(running)) {}

    bool IsRunning() const;

    // A sequence that stops itself runs on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RunningSequence> _running;
};

}  // namespace thicket
