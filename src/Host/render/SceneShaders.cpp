/*
 * Holds the GLSL bodies for meshes, shadow depth, sky and sprites. They have no version line or
 * precision for floats, since ShaderProgram puts those and the variant's defines in front. Both
 * stages of a program get the same defines, which keeps their conditional outputs and inputs
 * matched. A LIT variant needs POINT_LIGHTS defined, and with SHADOWS also SHADOW_TAPS, because
 * GLSL ES does not take an undefined name in #if as zero.
 */
#include "Host/render/Shaders.h"

namespace eng::shaders {

// The model matrix fills locations 4 to 7, one column each. For a scale of 2 along x, the normal's
// x is divided by 4 and then multiplied by 2, leaving the 1/2 an inverse transpose would give. The
// floor of 1e-8 avoids dividing by zero on a flattened axis. Texture coordinates are scaled before
// they are offset.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform vec4 uUvTransform;  // offset, scale
// The software rasteriser shades every vertex on the drawing thread: what a variant does not use, it does not pass.
out vec3 vWorld;
#ifdef LIT
out vec3 vNormal;
#endif
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
#ifdef LIT
    // Inverse transpose of a move-turn-scale matrix without inverting: divide by the squared axis lengths.
    vec3 scale2 = vec3(dot(aModel[0].xyz, aModel[0].xyz), dot(aModel[1].xyz, aModel[1].xyz),
                       dot(aModel[2].xyz, aModel[2].xyz));
    vNormal = normalize(mat3(aModel) * (aNormal / max(scale2, vec3(1e-8))));
#endif
    vWorld = world.xyz;
    vColor = aColor * uColor;
#ifdef TEXTURED
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
#endif
    gl_Position = uViewProj * world;
}
)";

// sunShadow returns 1 for lit and 0 for shadowed, and points outside the map count as lit. It
// shifts the point along its normal before the lookup so a surface does not shadow itself. A point
// light fades with the square of the remaining range: at 5 m of 10 it gives 0.25. Emission is
// added after the lighting, so it shows in the dark, and fog covers both: from 50 to 250 m, a
// point at 100 m is a quarter fogged.
const char* const kMeshFragment = R"(
in vec3 vWorld;
#ifdef LIT
in vec3 vNormal;
#endif
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
#endif
uniform vec3 uCamera;
uniform vec4 uEmission;
uniform vec4 uFog;  // colour, then start and end in uFogRange
uniform vec2 uFogRange;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
#ifdef LIT
uniform vec3 uSunDir;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbient;
#if POINT_LIGHTS > 0
uniform vec4 uPointPos[POINT_LIGHTS];  // position, range
uniform vec3 uPointColor[POINT_LIGHTS];
#endif
#ifdef SHADOWS
uniform highp sampler2DShadow uShadow;
uniform mat4 uShadowMatrix;
uniform vec3 uShadowParams;  // texel size in uv, normal offset in metres, fade start
#endif
#endif
out vec4 fragColor;

#if defined(LIT) && defined(SHADOWS)
float sunShadow(vec3 n) {
    vec4 p = uShadowMatrix * vec4(vWorld + n * uShadowParams.y, 1.0);
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
#if SHADOW_TAPS == 4
    // Four bilinear comparisons half a texel apart: a soft 3x3 edge for the price of four taps.
    float t = uShadowParams.x * 0.5;
    float s = 0.25 * (texture(uShadow, vec3(p.xy + vec2(-t, -t), p.z)) + texture(uShadow, vec3(p.xy + vec2(t, -t), p.z)) +
                      texture(uShadow, vec3(p.xy + vec2(-t, t), p.z)) + texture(uShadow, vec3(p.xy + vec2(t, t), p.z)));
#else
    // One bilinear comparison: a 2x2 soft edge.
    float s = texture(uShadow, p.xyz);
#endif
    // Fade out towards the edge of the shadowed area rather than stop at a line.
    vec2 edge = abs(p.xy * 2.0 - 1.0);
    float fade = smoothstep(uShadowParams.z, 1.0, max(edge.x, edge.y));
    return mix(s, 1.0, fade);
}
#endif

void main() {
    vec4 albedo = vColor;
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
    vec3 color = albedo.rgb;
#ifdef LIT
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, uSunDir), 0.0);
#ifdef SHADOWS
    if (sun > 0.0) sun *= sunShadow(n);
#endif
    vec3 light = uAmbient * (0.8 + 0.2 * n.y) + uSunColor * sun;
#if POINT_LIGHTS > 0
    // A fixed count: a loop bound by a uniform costs the software rasteriser as much as all eight, even at none.
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 d = uPointPos[i].xyz - vWorld;
        float dist = length(d);
        float fall = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
        light += uPointColor[i] * (fall * fall * max(dot(n, d / max(dist, 1e-4)), 0.0));
    }
#endif
    color *= light;
#endif
    color += uEmission.rgb;
    float fog = clamp((distance(vWorld, uCamera) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(color, uFog.rgb, fog), albedo.a);
}
)";

// Uses locations 0 and 4 as the mesh shader does, so the same vertex array fits. The brackets make
// this two matrix-vector products rather than a matrix product per vertex.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (aModel * vec4(aPosition, 1.0)); }
)";

// Depth is written without any code here, but an ES program does not link without a fragment
// stage.
const char* const kDepthFragment = R"(
void main() {}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), which
// enclose the screen. Depth comes out as exactly 1, so over a buffer cleared to 1 the depth test
// must let equal values pass.
const char* const kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vFar;
void main() {
    // One triangle that covers the screen, at the far plane so only uncovered pixels run the sky.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vFar = far.xyz / far.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky reaches uTop at a height of 0.625 and the ground uGround at -0.25. The sun's disc is
// full within about 1.1 degrees of its centre and gone by 1.5. Stars come from hashing the view
// direction in cells of 1/260, so they stay put as the camera moves; about one cell in 400 passes
// the step, and a second hash varies its brightness.
const char* const kSkyFragment = R"(
in vec3 vFar;
uniform vec3 uCamera;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uFogColor;
uniform vec3 uSunDir;
uniform vec3 uSunColor;  // zero hides the disc
uniform float uStars;
out vec4 fragColor;
float hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
void main() {
    vec3 dir = normalize(vFar - uCamera);
    float h = dir.y;
    vec3 color = h > 0.0 ? mix(uHorizon, uTop, sqrt(min(h * 1.6, 1.0))) : mix(uHorizon, uGround, min(-h * 4.0, 1.0));
    // The haze meets the sky at the horizon, so distant ground fades into it without a seam.
    color = mix(color, uFogColor, (1.0 - smoothstep(0.0, 0.12, abs(h))) * 0.6);
    float s = dot(dir, uSunDir);
    color += uSunColor * (smoothstep(0.99965, 0.9998, s) + pow(max(s, 0.0), 200.0) * 0.35);
    if (uStars > 0.0 && h > 0.02) {
        vec3 cell = floor(dir * 260.0);
        float star = step(0.9975, hash(cell));
        color += vec3(star * uStars * smoothstep(0.02, 0.25, h) * (0.5 + 0.5 * hash(cell + 7.0)));
    }
    fragColor = vec4(color, 1.0);
}
)";

// Positions arrive in world space, so there is no model matrix. vCorner keeps the untransformed
// coordinates, which the round puff needs whatever part of a texture vUv selects.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec2 vUv;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vCorner = aUv;
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// A puff is opaque out to 0.55 of its radius and fades to nothing at 1, so the quad's corners, at
// about 1.41, vanish. Fog changes the colour and leaves alpha alone.
const char* const kSpriteFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec2 vCorner;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;  // 0 flat, 1 textured, 2 soft round puff
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uMode == 1) c *= texture(uTexture, vUv);
    if (uMode == 2) c.a *= 1.0 - smoothstep(0.55, 1.0, length(vCorner * 2.0 - 1.0));
    float fog = clamp((distance(vWorld, uCamera) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(c.rgb, uFogColor, fog), c.a);
}
)";

}  // namespace eng::shaders
