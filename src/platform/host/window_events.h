// Passes what happens to the window on to the running engine: fingers, the mouse, keys, text, size and
// closing.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/math.h"

union SDL_Event;

namespace thicket {

class Window;

class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : _window(window) {}

    // Called before each frame.
    void Pump();

private:
    using Pointer = std::pair<std::int64_t, std::int64_t>;  // A device, and a finger on it.

    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);

    void Press(Pointer pointer, Vector2 position);
    void Move(Pointer pointer, Vector2 position);
    void Release(Pointer pointer, Vector2 position);
    void ReleaseAll();

    const Window& _window;
    std::map<Pointer, int> _fingerIds;  // Of those that are down.
    Vector2 _mousePosition;
};

}  // namespace thicket
