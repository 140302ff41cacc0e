/*
 * Supplies the city's shared materials and the helpers that shape its geometry. The shape helpers
 * only append to a MeshBuilder; nothing appears in the world until emit turns the filled builders
 * into renderers. Colliders are separate, so a solid part needs its own wallCollider call.
 */
#include "Content/city/CityKit.h"

#include <cstring>

#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"

namespace game::city {

using namespace eng;

CityMaterials makeMaterials() {
    CityMaterials m;
    // White leaves the vertex colours as they are, which lets one material serve many colours.
    m.lit = std::make_shared<Material>("CityLit", Color(1, 1, 1));
    m.windows = std::make_shared<Material>("CityWindows", Color(1, 1, 1));
    m.lamps = std::make_shared<Material>("CityLamps", Color(0.8f, 0.8f, 0.76f), Shading::Unlit);
    m.glass = std::make_shared<Material>("CityGlass", Color::hex(0x9AD7FF, 0.4f));
    m.glass->transparent = true;
    auto signal = [](const char* name, Color c) {
        auto s = std::make_shared<Material>(name, c, Shading::Unlit);
        // Emission is 0.3 of the lens colour, so a full channel of 1.0 adds 0.3.
        s->emission = c * Color(0.3f, 0.3f, 0.3f, 0);
        return s;
    };
    m.signalRed = signal("SignalRed", Color::hex(0xFF3B30));
    m.signalAmber = signal("SignalAmber", Color::hex(0xFFB020));
    m.signalGreen = signal("SignalGreen", Color::hex(0x34E27A));
    return m;
}

// Boxes are centred, hence the half height: a slab 3 high on y = 0 has its centre at 1.5.
void slab(MeshBuilder& b, Area a, float y, float height, Color color) {
    Vec2 c = a.center(), s = a.size();
    b.box({s.x, height, s.y}, color, place({c.x, y + height / 2, c.y}));
}

void patch(MeshBuilder& b, Area a, float y, Color color) {
    Vec2 c = a.center();
    b.plane(a.size(), color, place({c.x, y, c.y}));
}

// `outward` must have length 1, or the gap to the wall changes. For a wall facing +x the yaw is
// atan2(-1, 0), or -90 degrees, which turns the quad's -z to +x.
void pane(MeshBuilder& b, Vec3 center, Vec3 outward, Vec2 size, Color color) {
    // A quad faces its local -z; turn that to the wall's outward normal and stand it a hair off the wall.
    float yaw = glm::degrees(std::atan2(-outward.x, -outward.z));
    b.quad(size, color, place(center + outward * 0.03f, {0, yaw, 0}));
}

void emit(World& w, Object& parent, const std::string& name, const Meshes& m, const CityMaterials& mats) {
    // Flat parts, panes and bulbs cast no shadow worth its cost.
    auto add = [&](const MeshBuilder& b, const MaterialPtr& mat, const char* suffix, bool casts) {
        // An empty builder makes no object, so a child such as the one ending in "Windows" may not
        // exist.
        if (b.triangles() == 0) return;
        Object& o = w.create(name + suffix, &parent);
        auto& r = o.add<MeshRenderer>(b.build(), mat);
        // Static geometry can be merged, so parts that move must not go through here.
        r.isStatic = true;
        r.castShadows = casts;
    };
    add(m.lit, mats.lit, "", true);
    add(m.flat, mats.lit, "Flat", false);
    add(m.windows, mats.windows, "Windows", false);
    add(m.lamps, mats.lamps, "Lamps", false);
}

void sign(MeshBuilder& b, const char* text, const Mat4& at, float cell, Color color) {
    // Someone facing the wall has local -x on the right, so the text runs that way.
    // Rows from the top, three bits a row, the left column the high bit.
    struct Glyph {
        char c;
        // For example, L is 4, 4, 4, 4, 7: the left column alone four times, then a full bottom
        // row.
        unsigned char rows[5];
    };
    constexpr Glyph kGlyphs[] = {
        {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'E', {7, 4, 6, 4, 7}},
        {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
        {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}},
        {'T', {7, 2, 2, 2, 2}}, {'H', {5, 5, 7, 5, 5}},
    };
    size_t n = std::strlen(text);
    // A letter takes three cells and a gap of one, less the gap after the last: nine letters make
    // 35 cells.
    float width = (float(n) * 4 - 1) * cell;
    for (size_t i = 0; i < n; ++i)
        for (const Glyph& g : kGlyphs) {
            // A character without a glyph draws nothing but still takes up its four cells.
            if (g.c != text[i]) continue;
            for (int r = 0; r < 5; ++r)
                for (int col = 0; col < 3; ++col)
                    if (g.rows[r] & (4 >> col)) {
                        // For a single letter with a cell of 1, the columns fall at x = 1, 0, -1
                        // and the rows at y = 2 down to -2.
                        Vec3 p{width / 2 - (float(i) * 4 + float(col) + 0.5f) * cell, (2 - float(r)) * cell, 0};
                        b.box({cell * 0.92f, cell * 0.92f, cell * 0.5f}, color, at * place(p));
                    }
        }
}

void wallCollider(Object& o, Vec3 min, Vec3 max) { o.add<BoxCollider>(max - min, (min + max) * 0.5f); }

}  // namespace game::city
