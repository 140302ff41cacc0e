/*
 * Holds the GLSL for the UI quads. The vertex stage turns screen pixels into clip space and hands
 * on the shape, and the fragment stage works out how much of each pixel the shape covers. The
 * defines given by UiPass select glyph, plain, image and filled variants.
 */
#include "Host/render/Shaders.h"

namespace eng::shaders {

// Pixel y runs down and clip y up, hence the flip: on an 800 by 600 screen, (200, 0) becomes
// (-0.5, 1).
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;  // screen pixels, y down
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;     // pixels from the centre of the shape
layout(location = 4) in vec4 aShape;     // half width, half height, corner radius, outline width
layout(location = 5) in vec4 aFill;      // mode, fill amount, fill method
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vFill;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vFill = aFill;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The signed distance is negative inside, and coverage falls from 1 to 0 between d = -0.5 and 0.5.
// An outline of width 2 fades out again between d = -1.5 and -2.5. The radius is capped at the
// smaller half size, so an oversized one gives a pill.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
flat in vec4 vFill;
uniform sampler2D uImage;
uniform sampler2D uAtlas;
out vec4 fragColor;

float roundedBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// The variant is chosen per item: the software rasteriser pays for both sides of a branch, so modes are separate
// programs rather than branches.
// Coverage of the shown part: horizontal from the left, vertical from the bottom, radial clockwise from the top.
float filled(vec2 p, vec2 halfSize) {
    float amount = vFill.y;
    if (amount >= 1.0) return 1.0;
    int method = int(vFill.z + 0.5);
    if (method == 0) return clamp(amount * 2.0 * halfSize.x - (p.x + halfSize.x) + 0.5, 0.0, 1.0);
    if (method == 1) return clamp(amount * 2.0 * halfSize.y - (halfSize.y - p.y) + 0.5, 0.0, 1.0);
    float turn = atan(p.x, -p.y) / 6.2831853;
    return step(fract(turn + 1.0), amount);
}

void main() {
#ifdef GLYPH
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
#else
    vec4 c = vColor;
#ifdef IMAGE
    c *= texture(uImage, vUv);
#endif
    vec2 halfSize = vShape.xy;
    float d = roundedBox(vLocal, halfSize, min(vShape.z, min(halfSize.x, halfSize.y)));
    float a = clamp(0.5 - d, 0.0, 1.0);
    if (vShape.w > 0.0) a *= clamp(0.5 + d + vShape.w, 0.0, 1.0);
#ifdef FILL
    a *= filled(vLocal, halfSize);
#endif
    fragColor = vec4(c.rgb, c.a * a);
#endif
}
)";

}  // namespace eng::shaders
