// A linked GLSL ES 3.00 program built from a vertex and a fragment source, with a few #defines put in front so one
// source serves several variants. Uniform locations are looked up once and kept.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/core/Math.h"
#include "Host/render/Gl.h"

namespace eng {

class ShaderProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage fails.
    ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    GLint location(const char* name);

    void set(const char* name, int v) { glUniform1i(location(name), v); }
    void set(const char* name, float v) { glUniform1f(location(name), v); }
    void set(const char* name, Vec2 v) { glUniform2f(location(name), v.x, v.y); }
    void set(const char* name, Vec3 v) { glUniform3f(location(name), v.x, v.y, v.z); }
    void set(const char* name, Vec4 v) { glUniform4f(location(name), v.x, v.y, v.z, v.w); }
    void set(const char* name, const Mat4& m) { glUniformMatrix4fv(location(name), 1, GL_FALSE, &m[0][0]); }

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace eng
