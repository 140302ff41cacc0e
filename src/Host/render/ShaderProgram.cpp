/*
 * Builds GL programs from source text, reports GL errors and sets up vertex arrays. The
 * constructor compiles both stages, links them and throws on failure; location() then caches what
 * the set() overloads look up. set() writes to the program in use, so call use() first. All of it
 * needs a current GL context.
 */
#include "Host/render/ShaderProgram.h"

#include <stdexcept>
#include <string>

#include "Engine/core/Log.h"

namespace eng {

namespace {

GLuint compile(GLenum stage, std::string_view defines, std::string_view body) {
    // The version directive must come first, so the defines can only follow it.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    source += defines;
    // Restarts the numbering, so lines in the compiler's log count from the body however many
    // defines precede it.
    source += "\n#line 1\n";
    source += body;
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader failed: " + log);
    }
    return shader;
}

}  // namespace

bool glCheck(const char* where) {
    GLenum e = glGetError();
    if (e == GL_NO_ERROR) return true;
    // GL may hold several error flags; clearing them keeps old errors from being blamed on a later
    // check.
    while (glGetError() != GL_NO_ERROR) {
    }
    log::error("GL error 0x{:x} at {}", unsigned(e), where);
    return false;
}

ShaderProgram::ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    GLuint vs = compile(GL_VERTEX_SHADER, defines, vertex);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, defines, fragment);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the first shader is freed
        // here.
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("shader link failed: ") + log);
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

GLint ShaderProgram::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(program_, name);
    // A missing name is cached as -1, which glUniform calls ignore, so a variant may be given
    // uniforms it lacks.
    locations_.emplace(name, loc);
    return loc;
}

void makeVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo, GLsizei stride,
                     std::initializer_list<FloatAttribute> attributes) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    // The vertex array must be bound first, because it records the index buffer and the attribute
    // pointers set below. All three stay bound on return.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    for (const FloatAttribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(a.offset));
    }
}

}  // namespace eng
