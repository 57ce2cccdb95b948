// Owners of OpenGL objects. Like everything in this folder, they are private to the renderer.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace thicket {

template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Make(1, &_name); }
    ~GlObject() { Delete(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void GlSwitch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

inline void GlWriteColors(bool isOn) {
    glColorMask(isOn, isOn, isOn, isOn);
}

// Feeds a shader's input from a field of the vertices in the bound buffer.
template <class Vertex>
void GlFloatInput(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), start);
}

template <class List>
void GlFill(GLenum buffer, const List& items, GLenum usage) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

}  // namespace thicket
