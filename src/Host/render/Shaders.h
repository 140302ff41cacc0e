// GLSL ES 3.00 sources of every program the renderer draws with. Vertex attribute locations are shared by all
// mesh programs, so one vertex array serves the lit, unlit and shadow passes.
#pragma once

namespace eng::shaders {

// Mesh attributes; the instance's model matrix takes four locations from kModel.
enum Attribute { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kModel = 4 };

// Meshes. Variants by define: LIT (sun, shadow, point lights) or not; TEXTURED; SHADOWS.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, into the shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// A full-screen triangle at the far plane: the sky gradient, the sun disc and stars.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing quads and ribbons made on the CPU: particles and lines.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// The UI draw list: rounded rectangles by signed distance, images, glyphs.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace eng::shaders
