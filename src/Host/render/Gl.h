// The OpenGL ES 3.0 entry points, and a check that turns a GL error into a log line naming where it happened.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>

namespace eng {

// One float attribute of a vertex: its shader location, its number of floats and its offset in the vertex.
struct FloatAttribute {
    GLuint location;
    GLint components;
    size_t offset;
};

// Makes a vertex array with a vertex and an index buffer of its own, points the attributes at vertices of `stride`
// bytes, and leaves all three bound.
void makeVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo, GLsizei stride,
                     std::initializer_list<FloatAttribute> attributes);

// Logs any pending GL error with `where`; returns false if there was one.
bool glCheck(const char* where);

}  // namespace eng
