// Two shaders from the "shaders" folder, linked.
#pragma once

#include <string_view>

#include "platform/render/gl/gl_object.h"

namespace thicket {

class Program {
public:
    // A shader that does not compile is a FatalError.
    Program(std::string_view vertexShader, std::string_view fragmentShader);
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name = glCreateProgram();
};

}  // namespace thicket
