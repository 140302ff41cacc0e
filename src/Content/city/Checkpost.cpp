/*
 * Builds two roadside landmarks, the checkpost and the speed camera, out of simple shapes. The
 * shapes pile up in local Meshes, and emit turns them into renderers once they are all in. The
 * parent objects are left unmoved, so static vertices and colliders are given in world
 * coordinates, while the barrier arm and the marker spots carry transforms of their own. What the
 * game needs later is stored in b.out.
 */
#include "Content/city/City.h"
#include "Content/city/CityParts.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"

namespace game::city {

using namespace eng;
namespace pal = palette;

namespace {

constexpr float kTop = kKerbHeight;

void cone(Meshes& m, Vec3 at) {
    m.flat.box({0.5f, 0.05f, 0.5f}, pal::orange, place(at + Vec3(0, 0.025f, 0)));
    m.flat.cylinder(0.22f, 0.04f, 0.7f, 7, pal::orange, place(at + Vec3(0, 0.4f, 0)));
    // The band spans 0.39 to 0.51 and must be a little wider than the body there, 0.15 against
    // about 0.13 at its lower edge, or it would vanish inside.
    m.flat.cylinder(0.15f, 0.11f, 0.12f, 7, pal::white, place(at + Vec3(0, 0.45f, 0)));
}

// An empty object that holds just a place and a heading in degrees.
Object& marker(World& w, Object& parent, const char* name, Vec3 at, float yaw) {
    Object& o = w.create(name, &parent);
    o.transform().setPosition(at);
    o.transform().setEulerAngles({0, yaw, 0});
    return o;
}

}  // namespace

void buildCheckpost(Build& b) {
    World& w = b.world;
    Object& post = w.create("Checkpost", &b.city);
    b.out.checkpost = &post;
    Meshes m;
    const Vec3 c = kCheckpost;
    float half = roadHalfWidth(kMainLine);
    // The booth by the kerb of the eastern pavement, leaving the walkers' side free; windows all round, a flat roof.
    constexpr float kBooth = 1.7f, kPost = kBooth / 2 - 0.08f;
    // The 0.3 is the gap between the road's edge and the booth's near wall; half the booth's width
    // then leads to its centre.
    Vec3 booth = c + Vec3(half + 0.3f + kBooth / 2, kTop, 2.5f);
    m.lit.box({kBooth, 1.0f, 2.4f}, pal::white, place(booth + Vec3(0, 0.5f, 0)), 0.05f);
    // The corner posts end flush with the walls: 0.77 + 0.08 gives 0.85, half the booth's width.
    // They rise from the wall's top at 1.0 to the roof's underside at 2.6.
    for (float dx : {-kPost, kPost})
        for (float dz : {-1.12f, 1.12f}) m.lit.box({0.16f, 1.6f, 0.16f}, pal::white, place(booth + Vec3(dx, 1.8f, dz)));
    m.lit.box({kBooth + 0.5f, 0.3f, 3.0f}, pal::policeBlue, place(booth + Vec3(0, 2.75f, 0)), 0.06f);
    m.lit.box({kBooth, 0.45f, 0.1f}, Color::hex(0xF2C94C), place(booth + Vec3(0, 2.35f, -1.25f)));
    m.lit.box({0.5f, 0.06f, 1.2f}, pal::wood, place(booth + Vec3(-0.5f, 1.02f, 0)));
    m.lamps.box({0.6f, 0.1f, 0.9f}, pal::bulb, place(booth + Vec3(0, 2.57f, 0)));
    // The glass needs an object of its own, since Meshes has no builder for the transparent
    // material.
    Object& panes = w.create("BoothGlass", &post);
    panes.add<MeshRenderer>(
        MeshBuilder("BoothGlass").box({2.4f, 1.5f, 2.4f}, Color(1, 1, 1), place(booth + Vec3(0, 1.8f, 0))).build(),
        b.mats.glass);
    wallCollider(post, booth - Vec3(kBooth / 2, 0, 1.2f), booth + Vec3(kBooth / 2, 2.6f, 1.2f));
    // The barrier's post and its arm across the outbound lanes, pivoting on the post; raised.
    Vec3 pivot = c + Vec3(half + 0.5f, kTop + 1.0f, 4.5f);
    // The post reaches 1.1 below the pivot, which is 1.0 above the pavement, so its foot sinks 0.1
    // into the ground and shows no gap.
    m.lit.box({0.5f, 1.1f, 0.5f}, Color::hex(0xE5E5E5), place(pivot - Vec3(0, 0.55f, 0)), 0.05f);
    m.lit.box({0.7f, 0.35f, 0.5f}, pal::red, place(pivot + Vec3(0.3f, 0, 0)), 0.05f);
    wallCollider(post, pivot - Vec3(0.25f, 1.1f, 0.25f), pivot + Vec3(0.25f, 0.2f, 0.25f));
    Object& arm = w.create("Barrier", &post);
    arm.transform().setPosition(pivot);
    // Built in the arm's own space with the pivot at the origin, so turning the object swings the
    // whole arm. The eight stripes are 0.9 long, centred from x = -0.45 out to -6.75.
    MeshBuilder stripes("BarrierArm");
    constexpr float kArm = 7.2f;
    for (int i = 0; i < 8; ++i)
        stripes.box({kArm / 8, 0.16f, 0.12f}, i % 2 ? pal::white : pal::red,
                    place({-kArm / 8 * (float(i) + 0.5f), 0, 0}));
    arm.add<MeshRenderer>(stripes.build(), b.mats.lit);
    // At an angle of 0 the arm would lie level across the lanes.
    arm.transform().setLocalEulerAngles({0, 0, -80});
    b.out.checkpostBarrier = &arm;
    // The scanner arch over the whole avenue, its panels glowing over the outbound lanes.
    Object& scanner = w.create("Scanner", &post);
    Vec3 arch = c + Vec3(0, kTop, -3);
    // Separate builders keep the arch's meshes under `scanner`, apart from the booth's.
    Meshes s;
    for (float x : {-half - 0.8f, half + 0.8f}) {
        s.lit.box({0.5f, 5.6f, 0.5f}, pal::steel, place(arch + Vec3(x, 2.8f, 0)), 0.06f);
        wallCollider(scanner, arch + Vec3(x - 0.25f, 0, -0.25f), arch + Vec3(x + 0.25f, 5.6f, 0.25f));
    }
    // The legs' outer faces are 2 * half + 2.1 apart, so the beam overhangs them by 0.05 at either
    // end.
    s.lit.box({2 * half + 2.2f, 0.8f, 0.8f}, Color::hex(0x34495E), place(arch + Vec3(0, 5.6f, 0)), 0.08f);
    // A sign reads from its +z side, so this copy is turned half round for the other direction. At
    // 0.42 the letters' backs just sink into the beam, whose face is at 0.4.
    sign(s.lit, "CHECKPOST", place(arch + Vec3(0, 5.6f, -0.42f), {0, 180, 0}), 0.11f, Color::hex(0xF2C94C));
    sign(s.lit, "CHECKPOST", place(arch + Vec3(0, 5.6f, 0.42f)), 0.11f, Color::hex(0xF2C94C));
    s.lamps.box({half - 0.6f, 0.1f, 0.5f}, Color::hex(0x7FE3FF), place(arch + Vec3(half / 2, 5.15f, 0)));
    for (float x : {-half - 0.8f, half + 0.8f})
        s.lamps.box({0.08f, 4.4f, 0.3f}, Color::hex(0x7FE3FF),
                    place(arch + Vec3(x - (x > 0 ? 0.29f : -0.29f), 2.8f, 0)));
    emit(w, scanner, "ScannerArch", s, b.mats);
    b.out.checkpostScanner = &scanner;
    // Cones down the middle and a wide stop line before the barrier.
    for (float z = -18; z <= 18; z += 3) cone(m, c + Vec3(0, 0.0f, z));
    // Covers the outbound half of the road with 0.1 to spare at both ends, and lies slightly
    // raised so that it shows over the surface.
    m.flat.plane({half - 0.2f, 0.5f}, pal::paint, place(c + Vec3(half / 2, 0.035f, 3.6f)));
    for (float z = -2; z <= 2; z += 1)
        m.flat.plane({half - 0.4f, 0.25f}, pal::paintYellow, place(c + Vec3(half / 2, 0.035f, z), {0, 20, 0}));
    // Must follow the last shape added to `m`, cones and paint included.
    emit(w, post, "CheckpostBody", m, b.mats);
    b.out.checkpostCarStop = &marker(w, post, "CarStop", c + Vec3(half * 0.75f, 0, -1), 0);
    // Level with the car stop along the road and turned west to face it.
    b.out.checkpostOfficer = &marker(w, post, "OfficerSpot", c + Vec3(half + 1.2f, kTop, -1), -90);
}

void buildSpeedCamera(Build& b) {
    World& w = b.world;
    Object& o = w.create("SpeedCamera", &b.city);
    Meshes m;
    Vec3 foot = kSpeedCamera + Vec3(0, kTop, 0);
    m.lit.cylinder(0.2f, 0.2f, 0.3f, 6, pal::concrete, place(foot + Vec3(0, 0.15f, 0)));
    m.lit.cylinder(0.09f, 0.09f, 4.6f, 6, pal::steel, place(foot + Vec3(0, 2.3f, 0)));
    Vec3 head = foot + Vec3(0, 4.6f, 0);
    // A yellow box with a dark lens, looking west at the oncoming lanes; a flash lamp over it.
    m.lit.box({1.0f, 0.6f, 0.6f}, Color::hex(0xF2C94C), place(head), 0.06f);
    // Turned on its side to point along x. It runs from -0.65 to -0.45, so it stands 0.15 out of
    // the box, whose face is at -0.5.
    m.lit.cylinder(0.2f, 0.2f, 0.2f, 8, Color::hex(0x1A1D24), place(head + Vec3(-0.55f, 0, 0), {0, 0, 90}));
    m.lit.box({0.9f, 0.1f, 0.7f}, pal::metal, place(head + Vec3(0, 0.36f, 0)));
    m.lamps.box({0.1f, 0.15f, 0.35f}, Color(1, 1, 1), place(head + Vec3(-0.52f, 0.22f, 0)));
    // The sign below: a white plate with a black camera.
    m.lit.box({0.05f, 0.7f, 0.7f}, pal::white, place(foot + Vec3(-0.12f, 2.6f, 0)));
    // Its back touches the plate's face at -0.145; any nearer the pole and it would sink into the
    // plate.
    m.lit.box({0.03f, 0.25f, 0.4f}, Color::hex(0x1A1D24), place(foot + Vec3(-0.16f, 2.6f, 0)));
    wallCollider(o, foot - Vec3(0.2f, 0, 0.2f), foot + Vec3(0.2f, 4.5f, 0.2f));
    emit(w, o, "SpeedCameraBody", m, b.mats);
    Object& lens = w.create("Lens", &o);
    lens.transform().setPosition(head + Vec3(-0.6f, 0, 0));
    lens.transform().setEulerAngles({8, -90, 0});
    b.out.speedCamera = &o;
}

}  // namespace game::city
