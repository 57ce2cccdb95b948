/*
 * Reads two shader files, compiles them and links them into one program. A failure at either step
 * ends in a FatalError that carries the first line of the driver's log.
 */
#include "platform/render/gl/program.h"

#include <array>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/storage/assets.h"

namespace thicket {
namespace {

// The reader is a parameter because shaders and programs keep their logs behind different
// functions of one signature. The array starts zeroed, so an empty log gives an empty text.
[[noreturn]] void FailWithLog(std::string_view shader, GLuint name, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 256> log{};
    readLog(name, log.size(), nullptr, log.data());
    const std::string_view text(log.data());
    throw FatalError(Format("malformed asset shaders/{}: {}", shader, text.substr(0, text.find('\n'))));
}

void Attach(GLuint program, GLenum stage, std::string_view file) {
    const std::string source = Assets::Read(Format("shaders/{}", file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glAttachShader(program, shader);
    // Deletion is only marked here, and takes effect once the program that holds the shader is
    // deleted.
    glDeleteShader(shader);  // It lasts as long as the program.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) FailWithLog(file, shader, glGetShaderInfoLog);
}

}  // namespace

Program::Program(std::string_view vertexShader, std::string_view fragmentShader) {
    Attach(_name, GL_VERTEX_SHADER, vertexShader);
    Attach(_name, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        // A link error belongs to the pair, so both are named, as in "shaders/mesh.vert or
        // plain.frag".
        FailWithLog(Format("{} or {}", vertexShader, fragmentShader), _name, glGetProgramInfoLog);
    }
}

}  // namespace thicket
