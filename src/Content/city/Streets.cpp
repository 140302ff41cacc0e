#include "Content/city/City.h"
#include "Content/city/CityParts.h"
#include "Engine/scene/World.h"

namespace game::city {

using namespace eng;
namespace pal = palette;

namespace {

constexpr int kLineCount = int(kLines.size());
constexpr float kMarkY = 0.03f;
constexpr float kCrossing = 3.2f;  // depth of a zebra crossing along the road
constexpr float kLampSpacing = 32;

// A road between two junctions, along x (alongX) or z: `line` is the line it runs on, `a` and `b` the crossing lines
// at its ends.
struct Segment {
    bool alongX;
    int line, a, b;
    float start() const { return kLines[size_t(a)] + roadHalfWidth(a); }
    float end() const { return kLines[size_t(b)] - roadHalfWidth(b); }
    float centre() const { return kLines[size_t(line)]; }
    // A world point from a distance along the road and an offset across it (+ towards +z or +x).
    Vec3 at(float along, float across, float y = 0) const {
        return alongX ? Vec3(along, y, centre() + across) : Vec3(centre() + across, y, along);
    }
    // A flat mark: `length` along the road, `width` across it.
    void mark(MeshBuilder& m, float along, float across, float length, float width, Color c) const {
        Vec3 p = at(along, across, kMarkY);
        m.plane(alongX ? Vec2(length, width) : Vec2(width, length), c, place(p));
    }
};

void laneMarks(MeshBuilder& m, const Segment& s) {
    float from = s.start() + kCrossing + 1.5f, to = s.end() - kCrossing - 1.5f;
    float half = roadHalfWidth(s.line);
    if (s.line == kMainLine) {
        // A double yellow line in the middle, dashes between the lanes of each way.
        for (float side : {-0.18f, 0.18f}) s.mark(m, (from + to) / 2, side, to - from, 0.15f, pal::paintYellow);
        for (float across : {-kLaneWidth, kLaneWidth})
            for (float x = from + 1.5f; x + 3 < to; x += 9) s.mark(m, x + 1.5f, across, 3, 0.15f, pal::paint);
    } else {
        for (float x = from + 1.5f; x + 3 < to; x += 8) s.mark(m, x + 1.5f, 0, 3, 0.15f, pal::paint);
    }
    // Stop lines before the crossings, across the lanes that arrive there.
    s.mark(m, to + 0.8f, half / 2, 0.4f, half - 0.4f, pal::paint);
    s.mark(m, from - 0.8f, -half / 2, 0.4f, half - 0.4f, pal::paint);
    // The edge lines by the kerbs.
    for (float side : {-1.0f, 1.0f}) s.mark(m, (from + to) / 2, side * (half - 0.35f), to - from, 0.12f, pal::paint);
}

void zebra(MeshBuilder& m, const Segment& s, float along) {
    float half = roadHalfWidth(s.line);
    for (float across = -half + 0.6f; across < half - 0.3f; across += 1.1f)
        s.mark(m, along, across + 0.3f, kCrossing, 0.6f, pal::paint);
}

// A post at the corner of a junction with a head facing traffic that arrives heading `heading`.
void signalHead(Build& b, Meshes& m, Object& o, Vec3 foot, Vec3 heading) {
    m.lit.cylinder(0.1f, 0.1f, 3.6f, 5, pal::metal, place(foot + Vec3(0, 1.8f, 0)));
    Vec3 face = -heading;
    float yaw = glm::degrees(std::atan2(face.x, face.z));
    Vec3 head = foot + Vec3(0, 3.1f, 0);
    m.lit.box({0.42f, 1.15f, 0.36f}, pal::metal, place(head, {0, yaw, 0}));
    MeshBuilder* lenses = std::abs(heading.x) > 0.5f ? b.signalsX : b.signalsZ;
    for (int i = 0; i < 3; ++i) {
        Vec3 lens = head + Vec3(0, 0.34f - 0.34f * float(i), 0) + face * 0.19f;
        m.flat.box({0.32f, 0.06f, 0.12f}, pal::metal, place(lens + Vec3(0, 0.17f, 0) + face * 0.05f, {0, yaw, 0}));
        // Flat faces towards the traffic: the dark glass, and over it the lit lens that the signal cycle switches.
        m.flat.disc(0.12f, 6, Color::hex(0x1A1D24), place(lens + face * 0.01f, {0, yaw + 180, 0}));
        lenses[i].disc(0.12f, 6, Color(1, 1, 1), place(lens + face * 0.025f, {0, yaw + 180, 0}));
    }
    wallCollider(o, foot - Vec3(0.15f, 0, 0.15f), foot + Vec3(0.15f, 3.6f, 0.15f));
}

void junction(Build& b, int column, int row) {
    Vec3 c{kLines[size_t(column)], 0, kLines[size_t(row)]};
    bool inner = column > 0 && row > 0 && column < kLineCount - 1 && row < kLineCount - 1;
    if (!inner) return;
    Object& o = b.world.create("Junction" + std::to_string(column) + "_" + std::to_string(row), &b.city);
    Meshes m;
    float hx = roadHalfWidth(column), hz = roadHalfWidth(row);
    // Heading +z arrives from -z on the +x half: its signal stands at the near right corner.
    const std::pair<Vec3, Vec3> approaches[] = {
        {{0, 0, 1}, {hx + 1.0f, kKerbHeight, -hz - 1.0f}},
        {{0, 0, -1}, {-hx - 1.0f, kKerbHeight, hz + 1.0f}},
        {{1, 0, 0}, {-hx - 1.0f, kKerbHeight, -hz - 1.0f}},
        {{-1, 0, 0}, {hx + 1.0f, kKerbHeight, hz + 1.0f}},
    };
    for (auto& [heading, corner] : approaches) signalHead(b, m, o, c + corner, heading);
    emit(b.world, o, o.name, m, b.mats);
}

void street(Build& b, const Segment& s, int index) {
    Object& o = b.world.create((s.alongX ? "StreetX" : "StreetZ") + std::to_string(index), &b.city);
    Meshes m;
    laneMarks(m.flat, s);
    zebra(m.flat, s, s.start() + kCrossing / 2 + 0.3f);
    zebra(m.flat, s, s.end() - kCrossing / 2 - 0.3f);
    // Lamps on both pavements, staggered, their arms over the road.
    float half = roadHalfWidth(s.line);
    int k = 0;
    for (float x = s.start() + 10; x < s.end() - 8; x += kLampSpacing / 2, ++k) {
        float side = k % 2 ? 1.0f : -1.0f;
        Vec3 foot = s.at(x, side * (half + 0.6f), kKerbHeight);
        if (keepClear(foot.x, foot.z)) continue;
        lamp(b, m, o, foot, s.at(0, -side, 0) - s.at(0, 0, 0));
    }
    emit(b.world, o, o.name, m, b.mats);
}

}  // namespace

void buildStreets(Build& b) {
    int index = 0;
    for (int line = 0; line < kLineCount; ++line)
        for (int a = 0; a + 1 < kLineCount; ++a) {
            street(b, {true, line, a, a + 1}, index++);
            street(b, {false, line, a, a + 1}, index++);
        }
    for (int row = 0; row < kLineCount; ++row)
        for (int column = 0; column < kLineCount; ++column) junction(b, column, row);
}

}  // namespace game::city
