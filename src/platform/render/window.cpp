/*
 * Opens an SDL window with its OpenGL context and converts between shares of the window, real
 * pixels and screen units. Video, window and context are built in that order, since each needs the
 * one before, and are torn down in reverse. Sizes are asked of SDL at every call, so a resize
 * takes effect without any notice.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/render/sdl_surface.h"
#include "platform/render/window_size.h"
#include "platform/services/device.h"

namespace thicket {
namespace {

constexpr float kNarrowestShape = 4.0f / 3;
constexpr float kWidestShape = 2.4f;

[[noreturn]] void FailForDisplay(std::string_view cause) {
    throw FatalError(Format("no usable display: {}", cause));
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

// Left to itself, SDL ends up with a driver that shows nothing, and the game would run unseen.
void ChooseDrivers(bool isOffscreen) {
    // Hints outlast the window they were set for, so an earlier choice must not carry over to this
    // one.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_GetPlatform() == std::string_view("Linux") && !IsSet("SDL_VIDEODRIVER")) {
        // SDL tries these from left to right.
        const char* drivers = IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    }
}

SDL_Window* OpenWindow(const WindowSetup& setup) {
    // SDL reads these attributes when it creates the window, so they have to be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer has its own.

    // Offscreen, the requested size is ignored and the window is as small as allowed.
    const glm::ivec2 size = setup.isOffscreen ? kLeastWindowSize : glm::ivec2(setup.size);
    SDL_Window* window =
        SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) FailForDisplay(SDL_GetError());
    SDL_SetWindowMinimumSize(window, kLeastWindowSize.x, kLeastWindowSize.y);
    return window;
}

}  // namespace

Window::Video::Video(bool isOffscreen) {
    ChooseDrivers(isOffscreen);
    // Only the real loop reads the events that these signals would become.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailForDisplay(SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowSetup& setup)
    : _video(setup.isOffscreen),
      _window(OpenWindow(setup), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    // A throw here still closes the window and the video system, as both members are complete by
    // now.
    if (!_context) FailForDisplay(Format("it has no OpenGL ES 3.0 ({})", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const Pixels& icon) {
    // The surface is freed when this statement ends; SDL keeps its own copy of the icon.
    SDL_SetWindowIcon(_window.get(), SurfaceOver(icon).get());
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_window.get());
}

Rect Window::PictureArea() const {
    const Vector2 whole = SizeInPixels();
    // Each side is limited by the other: 1000x1000 is too square and gives 1000x750, while
    // 3000x1000 is too wide and gives 2400x1000. The rest is split evenly, so those pictures start
    // at (0, 125) and (300, 0).
    const Vector2 size =
        glm::min(whole, glm::ceil(Vector2(whole.y * kWidestShape, whole.x / kNarrowestShape)));
    const Vector2 corner = glm::floor((whole - size) / 2.0f);
    return {corner, corner + size};
}

Vector2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vector2 Window::ToScreen(Vector2 shares) const {
    const Rect picture = PictureArea();
    // Shares count down from the top but pixels count up from the bottom, hence the flip. In a
    // 1000x1000 window the middle is pixel (500, 500), which is 375 above the picture's lower edge
    // and so half of kHeight. Points below or left of the picture come out negative.
    const Vector2 pixel = Vector2(shares.x, 1 - shares.y) * SizeInPixels();
    return (pixel - picture.min) * (Screen::kHeight / picture.Height());
}

Vector2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // At least one pixel a side, so that ToScreen never divides by zero.
    return glm::max(size, 1);
}

}  // namespace thicket
