/*
 * Collects input as it arrives and shows it to the game in steady, frame-sized portions. Touch
 * changes queue in waiting, and key strokes, text and wheel turns gather in next; BeginFrame moves
 * both into what the game reads. Held keys and the composition skip this and change at once. The
 * state is reached through PerRun.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/per_run.h"

namespace thicket {
namespace {

// What happens within one frame and is forgotten in the next.
struct Strokes {
    std::set<Key> pressed;
    std::string typed;
    Input::WheelTurn wheel;
};

struct InputState {
    std::vector<Touch> touches;
    std::vector<Touch> waiting;  // Fed and not yet shown, in order.
    std::set<int> fingersDown;
    std::set<Key> held;
    Strokes current;
    // Being filled for the coming frame, while current is being read.
    Strokes next;
    std::string composition;
    bool wantsText = false;
};

InputState& State() {
    return PerRun<InputState>();
}

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// False when the finger has already been pressed or released in this frame, so that the change must wait.
bool Apply(const Touch& change, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        touches.push_back(change);
        return true;
    }
    // A refusal leaves the phase alone, so later changes of this finger are refused too and stay
    // in order. For a tap fed between two frames, the first shows Began and the second Ended.
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
    // ReleaseAll has no position to give, so a canceled touch stays where it was.
    const Vector2 position = change.phase == TouchPhase::Canceled ? touch->position : change.position;
    // A move to the same place leaves the touch Stationary.
    if (IsOver(change) || position != touch->position) touch->phase = change.phase;
    // Several moves add up: from x 10 to 12 and then 15 gives a delta of 5.
    touch->delta += position - touch->position;
    touch->position = position;
    return true;
}

void Feed(int fingerId, Vector2 position, TouchPhase phase) {
    State().waiting.push_back({.fingerId = fingerId, .position = position, .phase = phase});
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

bool Input::WasPressed(Key key) {
    return State().current.pressed.contains(key);
}

bool Input::IsHeld(Key key) {
    return State().held.contains(key);
}

const Input::WheelTurn& Input::Wheel() {
    return State().current.wheel;
}

const std::string& Input::TypedText() {
    return State().current.typed;
}

const std::string& Input::Composition() {
    return State().composition;
}

bool Input::WantsText() {
    return State().wantsText;
}

void Input::SetWantsText(bool wantsText) {
    State().wantsText = wantsText;
    // A leftover syllable would show in the next field and keep Backspace from being typed.
    State().composition.clear();
}

void Input::BeginFrame() {
    InputState& state = State();
    state.current = std::exchange(state.next, {});
    // Finished touches have been visible for one frame by now.
    std::erase_if(state.touches, IsOver);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // The loop walks the old list, taken out whole, so putting refused changes back into waiting
    // does not disturb it.
    for (const Touch& change : std::exchange(state.waiting, {})) {
        if (!Apply(change, state.touches)) state.waiting.push_back(change);
    }
}

void InputFeed::FingerDown(int fingerId, Vector2 position) {
    const bool isNew = State().fingersDown.insert(fingerId).second;
    // A second press without a release counts as a move, so a touch does not begin twice.
    Feed(fingerId, position, isNew ? TouchPhase::Began : TouchPhase::Moved);
}

void InputFeed::FingerMove(int fingerId, Vector2 position) {
    if (State().fingersDown.contains(fingerId)) Feed(fingerId, position, TouchPhase::Moved);
}

void InputFeed::FingerUp(int fingerId, Vector2 position) {
    // Erasing returns 0 for a finger that is not down, so an unmatched release is dropped.
    if (State().fingersDown.erase(fingerId) != 0) Feed(fingerId, position, TouchPhase::Ended);
}

void InputFeed::Wheel(Vector2 position, Vector2 notches) {
    Input::WheelTurn& wheel = State().next.wheel;
    // Turns within a frame add up; the latest position wins.
    wheel = {position, wheel.notches + notches};
}

void InputFeed::KeyDown(Key key) {
    InputState& state = State();
    // Insertion fails for a held key, so repeats do not count as presses.
    if (state.held.insert(key).second) state.next.pressed.insert(key);
    // While a syllable is being composed, Backspace belongs to the input method.
    if (key == Key::Backspace && state.composition.empty()) state.next.typed += '\b';
}

void InputFeed::KeyUp(Key key) {
    State().held.erase(key);
}

void InputFeed::Type(std::string_view text) {
    State().next.typed += text;
    State().composition.clear();
}

void InputFeed::Compose(std::string text) {
    State().composition = std::move(text);
}

void InputFeed::ReleaseAll() {
    // Empties the set first, so a later FingerUp for these fingers does nothing.
    for (const int fingerId : std::exchange(State().fingersDown, {})) {
        Feed(fingerId, {}, TouchPhase::Canceled);
    }
    // Strokes already gathered in next still reach the coming frame.
    State().held.clear();
}

}  // namespace thicket
