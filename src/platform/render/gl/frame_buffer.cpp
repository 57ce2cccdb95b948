/*
 * Draws into an off-screen buffer, multisampled if asked, then copies the result to the window or
 * to memory. With multisampling, EndDrawing must come between BeginDrawing and either kind of
 * output, since it fills the single-sample buffer that Finished then names. CopyTo reads from
 * whatever read buffer is bound, so its callers have to bind the source first.
 */
#include "platform/render/gl/frame_buffer.h"

#include <algorithm>

#include "platform/fault.h"
#include "platform/format.h"

namespace thicket {
namespace {

constexpr int kSamples = 4;
// OpenGL's name for the default framebuffer.
constexpr GLuint kWindow = 0;

}  // namespace

FrameBuffer::FrameBuffer(glm::ivec2 size, bool isMultisampled)
    : _size(size), _isMultisampled(isMultisampled) {
    // Made before the drawn buffer, so that _drawn is the one still bound when the status is
    // checked below.
    if (isMultisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
        Attach(GL_COLOR_ATTACHMENT0, _resolvedColors, GL_RGBA8, 0);
    }
    // Zero samples gives plain storage, so Attach can serve both kinds with one call.
    const int samples = isMultisampled ? kSamples : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    Attach(GL_COLOR_ATTACHMENT0, _colors, GL_RGBA8, samples);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depths, GL_DEPTH24_STENCIL8, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError(Format("the graphics driver cannot draw {}x{} pixels", size.x, size.y));
    }
}

void FrameBuffer::Attach(GLenum attachment, const GlRenderbuffer& storage, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

void FrameBuffer::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
}

void FrameBuffer::EndDrawing() const {
    // BeginDrawing bound _drawn for reading as well as drawing, and it must still be bound here.
    // OpenGL ES resolves samples only between equal rectangles, hence the corner at zero.
    if (_isMultisampled) CopyTo(_resolved, {0, 0});
}

void FrameBuffer::CopyToWindow(glm::ivec2 corner) const {
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    // Blackens what the picture does not cover when the window is larger than it.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Follows the clear, because binding GL_FRAMEBUFFER above also replaced the read buffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Finished());
    CopyTo(kWindow, corner);
}

void FrameBuffer::CopyTo(GLuint target, glm::ivec2 corner) const {
    const glm::ivec2 end = corner + _size;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Pixels FrameBuffer::Read() const {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{_size.x} * 4;
    Pixels pixels{_size.x, _size.y, std::vector<std::uint8_t>(rowBytes * _size.y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Finished());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());

    // OpenGL gives the bottom row first.
    const auto row = [&](int y) { return pixels.bytes.begin() + y * rowBytes; };
    // Swaps rows from both ends inwards. With 5 rows, 0 trades with 4 and 1 with 3, and the middle
    // row stays.
    for (int y = 0; y < _size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(_size.y - 1 - y));
    return pixels;
}

}  // namespace thicket
