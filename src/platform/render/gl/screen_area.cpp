/*
 * Converts rectangles from screen units to whole pixels and passes them to OpenGL as the viewport
 * or the scissor box.
 */
#include "platform/render/gl/screen_area.h"

#include "platform/render/gl/gl_object.h"
#include "platform/services/device.h"

namespace thicket {
namespace {

void SetInPixels(decltype(&glViewport) set, const Rect& rect) {
    const auto pixels = [](float units) { return RoundToInt(units * Screen::PixelsPerUnit()); };
    // Edges are rounded, not sizes, so rectangles that share an edge in units also share it in
    // pixels.
    const int x = pixels(rect.min.x);
    const int y = pixels(rect.min.y);
    set(x, y, std::max(pixels(rect.max.x) - x, 0), std::max(pixels(rect.max.y) - y, 0));
}

}  // namespace

void SetViewport(const Rect& rect) {
    SetInPixels(glViewport, rect);
}

void SetScissor(std::optional<Rect> rect) {
    GlSwitch(GL_SCISSOR_TEST, rect.has_value());
    if (rect) SetInPixels(glScissor, *rect);
}

}  // namespace thicket
