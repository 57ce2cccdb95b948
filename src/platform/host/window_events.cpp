/*
 * Drains SDL's event queue before a frame and turns it into calls on InputFeed. Mouse and fingers
 * share one path: both become a pointer with a place on the screen, and Press, Move and Release
 * give that pointer a small number for as long as it is down. SDL's mouse events made from
 * touches, and touches made from the mouse, are dropped so that nothing counts twice.
 */
#include "platform/host/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/window.h"

namespace thicket {
namespace {

// Built on SDL's own id for touches made from the mouse. Those are filtered out, so no real finger
// shares this key.
constexpr std::pair<std::int64_t, std::int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};

std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_J: return Key::J;
        case SDL_SCANCODE_K: return Key::K;
        case SDL_SCANCODE_L: return Key::L;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    // Places without a Key are ignored. SDL's repeats of a held key are passed on, and InputFeed
    // sorts them out.
    if (const std::optional<Key> key = KeyAt(event.keysym.scancode)) {
        (event.type == SDL_KEYDOWN ? InputFeed::KeyDown : InputFeed::KeyUp)(*key);
    }
}

// Outside a text field, an input method would swallow the keys that steer.
void FollowTextWish() {
    // Acts only when wish and state differ, so SDL is not told the same thing every frame.
    if (Input::WantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    (Input::WantsText() ? SDL_StartTextInput : SDL_StopTextInput)();
}

// SDL reports a finger as the mouse too, and the other way round; a touch pad only moves the mouse.
bool IsFingerOnScreen(const SDL_TouchFingerEvent& event) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    return event.touchId != SDL_MOUSE_TOUCHID && device != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
           device != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void WindowEvents::Pump() {
    // Comes before polling, so the wish set in the last frame is already in force.
    FollowTextWish();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    // Read after the events, so the coming frame sees a size that they changed.
    Engine::Current().SetWindowPixels(_window.PictureArea().Size());
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event);
        case SDL_MOUSEWHEEL:
            // Uses the place remembered from the last mouse event.
            return InputFeed::Wheel(_mousePosition, {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_TEXTEDITING: return InputFeed::Compose(event.edit.text);
        case SDL_QUIT: return Engine::Current().Quit();
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus may not arrive here, which
            // would leave keys and fingers stuck down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            return;
        default: return;
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (!IsFingerOnScreen(finger)) return;
    const Pointer pointer{finger.touchId, finger.fingerId};
    // SDL gives finger positions as shares of the window, from 0 to 1.
    const Vector2 position = _window.ToScreen({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN) Press(pointer, position);
    if (event.type == SDL_FINGERMOTION) Move(pointer, position);
    if (event.type == SDL_FINGERUP) Release(pointer, position);
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    const bool isMotion = event.type == SDL_MOUSEMOTION;
    // Motion and button events keep this id in different members of the union, so the type decides
    // which is read.
    if ((isMotion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
    const Vector2 point =
        isMotion ? Vector2(event.motion.x, event.motion.y) : Vector2(event.button.x, event.button.y);
    // Dividing by the window's size gives the same share as for a finger: x 320 in a width of 1280
    // is 0.25. Other buttons also update the place.
    _mousePosition = _window.ToScreen(point / _window.Size());

    if (isMotion) return Move(kMouse, _mousePosition);
    if (event.button.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) Press(kMouse, _mousePosition);
    if (event.type == SDL_MOUSEBUTTONUP) Release(kMouse, _mousePosition);
}

void WindowEvents::Press(Pointer pointer, Vector2 position) {
    // Finds the lowest free number: with 0 and 2 in use, the next finger gets 1.
    int freeId = 0;
    while (std::ranges::any_of(_fingerIds, [&](const auto& down) { return down.second == freeId; })) ++freeId;
    // A pointer that is already down keeps its old number, and freeId goes unused.
    InputFeed::FingerDown(_fingerIds.try_emplace(pointer, freeId).first->second, position);
}

void WindowEvents::Move(Pointer pointer, Vector2 position) {
    const auto down = _fingerIds.find(pointer);
    // A mouse that moves with no button down has no entry, so it makes no touch.
    if (down != _fingerIds.end()) InputFeed::FingerMove(down->second, position);
}

void WindowEvents::Release(Pointer pointer, Vector2 position) {
    // Taking the entry out frees its number; a release without a press finds nothing.
    if (const auto down = _fingerIds.extract(pointer)) InputFeed::FingerUp(down.mapped(), position);
}

void WindowEvents::ReleaseAll() {
    // A late release of a forgotten pointer is then ignored.
    _fingerIds.clear();
    InputFeed::ReleaseAll();
}

}  // namespace thicket
