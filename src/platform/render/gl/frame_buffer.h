// The picture that a frame is drawn into, before it is shown or read back.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/gl/gl_object.h"
#include "platform/render/texture.h"

namespace thicket {

class FrameBuffer {
public:
    FrameBuffer(glm::ivec2 size, bool isMultisampled);

    glm::ivec2 Size() const { return _size; }
    void BeginDrawing() const;
    void EndDrawing() const;

    void CopyToWindow(glm::ivec2 corner) const;
    Pixels Read() const;

private:
    void Attach(GLenum attachment, const GlRenderbuffer& storage, GLenum format, int samples) const;
    void CopyTo(GLuint target, glm::ivec2 corner) const;
    GLuint Finished() const { return _isMultisampled ? _resolved : _drawn; }

    glm::ivec2 _size;
    bool _isMultisampled;
    GlRenderbuffer _colors;
    GlRenderbuffer _depths;
    GlRenderbuffer _resolvedColors;
    GlFramebuffer _drawn;
    GlFramebuffer _resolved;
};

}  // namespace thicket
