// The OpenGL ES 3.0 entry points, and a check that turns a GL error into a log line naming where it happened.
#pragma once

#include <GLES3/gl3.h>

namespace eng {

// Logs any pending GL error with `where`; returns false if there was one.
bool glCheck(const char* where);

}  // namespace eng
