/*
 * Paints a street graph into an RGBA picture on the CPU and reads colours back by world point.
 * paintStreets sets the origin and scale first, because pixelOf needs both, then fills the ground
 * and stamps every street as a band. Sampling goes through the same pixelOf, so reading and
 * painting agree.
 */
#include "Kits/minimap/StreetMap.h"

namespace eng {

namespace {

uint8_t byte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// Does no bounds check: callers must pass a pixel inside the picture.
void put(Texture& t, int x, int y, Color c) {
    uint8_t* p = &t.rgba[(size_t(y) * size_t(t.width) + size_t(x)) * 4];
    p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = byte(c.a);
}

// Paints a band `halfWidth` either side of the segment a-b (in pixels), with round ends so corners close.
void band(Texture& t, Vec2 a, Vec2 b, float halfWidth, Color c) {
    // The box around the band has a pixel to spare and is cut to the picture, which keeps put
    // within the buffer.
    int x0 = std::max(0, int(std::min(a.x, b.x) - halfWidth - 1)),
        x1 = std::min(t.width - 1, int(std::max(a.x, b.x) + halfWidth + 1));
    int y0 = std::max(0, int(std::min(a.y, b.y) - halfWidth - 1)),
        y1 = std::min(t.height - 1, int(std::max(a.y, b.y) + halfWidth + 1));
    Vec2 d = b - a;
    // The floor avoids dividing by zero when both ends coincide; the band is then a disc.
    float len2 = std::max(glm::dot(d, d), 1e-6f);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            float k = std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f);
            if (glm::length(p - (a + d * k)) <= halfWidth) put(t, x, y, c);
        }
}

}  // namespace

Color StreetMap::sample(Vec3 world) const {
    Vec2 p = pixelOf(world);
    // Floor, not a plain cast: -0.5 must become -1 and count as outside, where a cast would give
    // 0.
    int x = int(std::floor(p.x)), y = int(std::floor(p.y));
    if (!texture || x < 0 || y < 0 || x >= texture->width || y >= texture->height) return kGround;
    const uint8_t* c = &texture->rgba[(size_t(y) * size_t(texture->width) + size_t(x)) * 4];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}

StreetMap paintStreets(const StreetGraph& g, std::string name, float metresPerPixel, float margin) {
    StreetMap m;
    m.metresPerPixel = metresPerPixel;
    Vec3 lo, hi;
    g.bounds(lo, hi);
    lo -= Vec3(margin), hi += Vec3(margin);
    // Pixel y grows as z falls, so the top row lies at the greatest z.
    m.origin = {lo.x, 0, hi.z};
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = std::max(1, int(std::ceil((hi.x - lo.x) / metresPerPixel)));
    t->height = std::max(1, int(std::ceil((hi.z - lo.z) / metresPerPixel)));
    t->repeat = false;
    t->rgba.resize(size_t(t->width) * size_t(t->height) * 4);
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) put(*t, x, y, StreetMap::kGround);
    m.texture = t;
    // Pavements first, so that every road lies over them where streets meet.
    for (bool road : {false, true})
        for (int e = 0; e < g.edgeCount(); ++e) {
            const StreetEdge& s = g.edge(e);
            // The band is symmetric, so the wider pavement is painted on both sides.
            float half = s.halfWidth() + (road ? 0 : std::max(s.pavementLeft, s.pavementRight));
            band(*t, m.pixelOf(g.node(s.from).position), m.pixelOf(g.node(s.to).position), half / metresPerPixel,
                 road ? StreetMap::kRoad : StreetMap::kPavement);
        }
    t->version = 1;
    return m;
}

}  // namespace eng
