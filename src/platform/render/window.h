// A window with an OpenGL ES 3.0 context. Only one is open at a time.
#pragma once

#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/render/texture.h"

struct SDL_Window;

namespace thicket {

struct WindowSetup {
    std::string title;
    Vector2 size{1280, 720};
    bool isOffscreen = false;  // It needs no display, and what is drawn can only be read back.
};

class Window {
public:
    // No usable display is a FatalError.
    explicit Window(const WindowSetup& setup);

    void SetIcon(const Pixels& icon);
    void SwapBuffers();

    // Where the game is shown, in real pixels from the bottom left: the whole window, unless that is squarer
    // or wider than the screens are laid out for.
    Rect PictureArea() const;

    Vector2 Size() const;  // In the desktop's own units, like the mouse's position.

    // From shares of the window, measured from its top left, to screen units.
    Vector2 ToScreen(Vector2 shares) const;

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Vector2 SizeInPixels() const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace thicket
