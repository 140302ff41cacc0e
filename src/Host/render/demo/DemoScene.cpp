/*
 * Fills a world with a small fixed scene and a draw list with a sample HUD, covering static,
 * moving, transparent, textured, unlit, particle and line rendering. buildScene() sets the sky,
 * haze, camera and lights first, then adds objects through addMesh(). buildUi() is independent of
 * it, except that one image names the checker texture registered there.
 */
#include "DemoScene.h"

#include <cmath>

#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/scene/Object.h"

namespace demo {

using namespace eng;

namespace {

// Creates an object with one mesh renderer and returns the renderer. `mesh` and `mat` are taken by
// value and moved on, so callers can pass the same pointer many times and share one mesh or
// material.
MeshRenderer& addMesh(World& w, const char* name, MeshPtr mesh, MaterialPtr mat, Vec3 at, bool isStatic,
                      Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) {
    Object& o = w.create(name);
    o.transform().setPosition(at);
    o.transform().setEulerAngles(euler);
    o.transform().setLocalScale(scale);
    auto& r = o.add<MeshRenderer>(std::move(mesh), std::move(mat));
    r.isStatic = isStatic;
    return r;
}

TexturePtr checker() {
    auto t = std::make_shared<Texture>();
    t->name = "checker";
    t->width = t->height = 64;
    t->rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Squares of 8 texels, alternating by the parity of column plus row. The light ones
            // come out as (255, 255, 227), the dark ones as (90, 90, 145).
            uint8_t v = ((x / 8 + y / 8) & 1) ? 255 : 90;
            uint8_t* p = &t->rgba[size_t(y * 64 + x) * 4];
            p[0] = v;
            p[1] = v;
            p[2] = uint8_t(v / 2 + 100);
            p[3] = 255;
        }
    return t;
}

}  // namespace

void buildScene(World& world, const DemoOptions& options) {
    // Lives until the function returns, so everything below is created inside the scope.
    World::BuildScope scope(world);
    auto& graphics = world.system<GraphicsSystem>();
    graphics.addTexture(checker());

    auto sky =
        std::make_shared<Material>("sky", options.night ? Color::hex(0x0a1030) : Color::hex(0x3f7fd0), Shading::Sky);
    sky->horizon = options.night ? Color::hex(0x283850) : Color::hex(0xcfe3f2);
    sky->ground = options.night ? Color::hex(0x101418) : Color::hex(0x8a9aa5);
    sky->ambient = options.night ? Color(0.12f, 0.14f, 0.22f) : Color(0.42f, 0.47f, 0.55f);
    sky->stars = options.night;
    graphics.renderSettings.skybox = sky;
    // The haze takes the colour of the horizon, so distant ground melts into the sky. It ends at
    // 220, well inside the far clip of 400, so the cut there doesn't show.
    graphics.renderSettings.fogColor = sky->horizon;
    graphics.renderSettings.fogStart = 40;
    graphics.renderSettings.fogEnd = 220;

    Object& cam = world.create("camera");
    cam.transform().setPosition({-6, 7, -20});
    cam.transform().lookAt({2, 1.5f, 4});
    // Replaces the lookAt above. The sun shines along (0.55, -0.75, 0.45), so this faces back
    // towards it, but lower than the sun itself, which keeps some of the scene in view.
    if (options.lookAtSun) cam.transform().setRotation(lookRotation(Vec3(-0.55f, 0.45f, -0.45f)));
    cam.add<Camera>().farClip = 400;

    Object& sun = world.create("sun");
    sun.transform().setRotation(lookRotation(glm::normalize(Vec3(0.55f, -0.75f, 0.45f))));
    Light& light = sun.add<Light>();
    light.color = Color::hex(0xfff1dc);
    light.intensity = options.night ? 0.08f : 1.0f;

    auto lit = [](const char* name, Color c) { return std::make_shared<Material>(name, c); };
    auto white = lit("white", Color(1, 1, 1));
    addMesh(world, "ground", MeshBuilder("ground").plane({400, 400}, Color::hex(0x6f8f5a)).build(), white, {0, 0, 0},
            true);
    // Raised 2 cm above the ground, and the plaza below 3 cm, so that the coplanar faces don't
    // flicker through each other.
    addMesh(world, "road", MeshBuilder("road").plane({8, 400}, Color::hex(0x3a3d42)).build(), white, {0, 0.02f, 0},
            true);

    // One unit cube serves the buildings, the glass and the extra blocks; each scales it to size.
    MeshPtr box = MeshBuilder("box").box(Vec3(1), Color(1, 1, 1)).build();
    constexpr unsigned kColours[] = {0xd94c3d, 0xe8b630, 0x3d8fd9, 0xf2f2f2, 0x58b368, 0x9b59b6};
    for (int i = 0; i < 6; ++i) {
        auto m = lit("paint", Color::hex(kColours[i]));
        float x = -9 + float(i % 3) * 4.5f, z = 2 + float(i / 3) * 7;
        // The centre rises by 1 while the height grows by 2, so each building stands on the
        // ground: number 3 is 11 high with its centre at 5.5.
        addMesh(world, "building", box, m, {x + (x > 0 ? 6 : -2), 2.5f + float(i), z}, true, {0, float(i) * 12, 0},
                {3, 5 + float(i) * 2, 3});
    }
    // A car-like prop: instanced, moving renderers sharing one mesh and material.
    MeshPtr car = MeshBuilder("car")
                      .box({1.8f, 0.7f, 4.2f}, Color::hex(0x1c3f94), place({0, 0.55f, 0}), 0.08f)
                      .box({1.6f, 0.6f, 2.2f}, Color::hex(0xdde6ee), place({0, 1.15f, -0.2f}), 0.06f)
                      .cylinder(0.38f, 0.38f, 0.3f, 12, Color::hex(0x202020), place({0.9f, 0.38f, 1.3f}, {0, 0, 90}))
                      .cylinder(0.38f, 0.38f, 0.3f, 12, Color::hex(0x202020), place({-0.9f, 0.38f, 1.3f}, {0, 0, 90}))
                      .cylinder(0.38f, 0.38f, 0.3f, 12, Color::hex(0x202020), place({0.9f, 0.38f, -1.3f}, {0, 0, 90}))
                      .cylinder(0.38f, 0.38f, 0.3f, 12, Color::hex(0x202020), place({-0.9f, 0.38f, -1.3f}, {0, 0, 90}))
                      .build();
    // White, so that the colours built into the mesh show unchanged. The crates further down use
    // it too.
    auto carPaint = lit("car", Color(1, 1, 1));
    // Two lanes at x -1.8 and 1.8, each car 6 further on and turned 7 degrees more: the last
    // stands at z 12, turned 21.
    for (int i = 0; i < 4; ++i)
        addMesh(world, "car", car, carPaint, {-1.8f + float(i % 2) * 3.6f, 0, float(i) * 6 - 6}, false,
                {0, float(i * 7), 0});

    auto glass = lit("glass", Color(0.55f, 0.8f, 1.0f, 0.45f));
    // Keeps the pane out of the static batches, which leave transparent renderers single so they
    // can be sorted.
    glass->transparent = true;
    addMesh(world, "glass", box, glass, {3.5f, 1.25f, -6}, false, {0, 30, 0}, Vec3(2.5f));

    auto tiles = lit("tiles", Color(1, 1, 1));
    tiles->texture = "checker";
    tiles->textureScale = {0.25f, 0.25f};
    addMesh(world, "plaza", MeshBuilder("plaza").plane({10, 10}, Color(1, 1, 1)).build(), tiles, {-10, 0.03f, -6},
            false);

    auto lamp = std::make_shared<Material>("lamp", Color::hex(0xfff3b0), Shading::Unlit);
    lamp->emission = Color(0.4f, 0.35f, 0.1f);
    addMesh(world, "post",
            MeshBuilder("post").cylinder(0.08f, 0.08f, 4, 8, Color::hex(0x555555), place({0, 2, 0})).build(), white,
            {-5, 0, -9}, true);
    // The post reaches from 0 to 4, so a bulb of radius 0.25 centred at 4.1 sits over its tip
    // without a gap.
    addMesh(world, "bulb", MeshBuilder("bulb").sphere(0.25f, 10, 6, Color(1, 1, 1)).build(), lamp, {-5, 4.1f, -9},
            false);
    Object& bulbLight = world.create("lamp light");
    bulbLight.transform().setPosition({-5, 3.8f, -9});
    Light& point = bulbLight.add<Light>();
    point.kind = LightKind::Point;
    point.color = Color::hex(0xffd890);
    // By day the light stays in the world at zero intensity, so both settings build the same
    // objects.
    point.intensity = options.night ? 2.0f : 0.0f;
    point.range = 9;

    Object& smoke = world.create("smoke");
    smoke.transform().setPosition({6, 0.5f, -3});
    auto& ps = smoke.add<ParticleSystem>();
    // With lifetimes of 2 to 3 seconds, this rate settles at some 60 to 90 live particles.
    ps.emissionRate = 30;
    ps.startSpeed = {0.8f, 1.6f};
    ps.startSize = 0.6f;
    ps.sizeOverLife = {1, 3};
    ps.lifetime = {2, 3};
    ps.shape = EmitShape::Cone;
    ps.startColor = Color(0.7f, 0.7f, 0.72f, 0.7f);
    // Alpha reaches zero at the end of life, so particles fade away rather than vanish at once.
    ps.endColor = Color(0.8f, 0.8f, 0.8f, 0);
    // Points the emitter straight up. The second argument can't be kUp as well: an up vector
    // parallel to the direction leaves the roll undefined.
    smoke.transform().setRotation(lookRotation(kUp, kForward));
    ps.material = std::make_shared<Material>("smoke", Color(1, 1, 1), Shading::Particle);

    Object& route = world.create("route");
    auto& line = route.add<LineRenderer>();
    line.setPositions({{0, 0.1f, -14}, {0, 0.1f, -4}, {2, 0.1f, 2}, {2, 0.1f, 12}});
    line.startWidth = line.endWidth = 0.6f;
    line.color = Color(1, 0.85f, 0.1f, 0.85f);

    // Extra load for timing: a grid of static buildings in many colours, and instanced crates.
    if (options.extraTriangles > 0) {
        MeshPtr crate = MeshBuilder("crate").sphere(0.6f, 16, 10, Color(0.8f, 0.6f, 0.4f)).build();
        std::vector<MaterialPtr> paints;
        for (unsigned c : kColours) paints.push_back(lit("paint", Color::hex(c)));
        int budget = options.extraTriangles;
        // `budget` counts triangles, not objects. The loop stops once it is used up, so the total
        // may overshoot by less than one mesh.
        for (int i = 0; budget > 0; ++i) {
            // Rows of 40, spaced 9 apart, from x -180 to 171 and starting at z 20: number 41 lands
            // at (-171, 29).
            float gx = float(i % 40) * 9 - 180, gz = float(i / 40) * 9 + 20;
            if (i % 2 == 0) {
                addMesh(world, "block", box, paints[size_t(i) % paints.size()], {gx, 3, gz}, true, {0, 0, 0},
                        {4, 6 + float(i % 5) * 2, 4});
                budget -= int(box->triangles());
            } else {
                addMesh(world, "crate", crate, carPaint, {gx, 0.6f, gz}, false);
                budget -= int(crate->triangles());
            }
        }
    }
}

// The left panel has fixed positions, while the right-hand column is measured from `width`. The
// height isn't used, as everything hangs from the top. Items paint in the order added, so
// backgrounds come before what lies on them.
void buildUi(DrawList& ui, const TextMetrics& metrics, int width, int) {
    Rect panel{24, 24, 380, 196};
    ui.rect(panel, Color(0.06f, 0.08f, 0.12f, 0.78f), 18);
    // The same rectangle again as an outline. The returned item is adjusted at once, before
    // another is added to the list.
    ui.rect({panel.x, panel.y, panel.w, panel.h}, Color(1, 1, 1, 0.35f), 18).outline = 2;
    ui.icon({40, 40, 40, 40}, "local_police", Color::hex(0x5aa0ff));
    ui.text({92, 38, 300, 24}, "Beat Eleven", 24, Color(1, 1, 1), TextAlign::Left, true);
    ui.text({92, 64, 300, 18}, "Patrol \xE2\x80\x94 Downtown, 06:45", 15, Color(0.8f, 0.85f, 0.9f));
    const char* icons[] = {"directions_car", "star", "favorite", "settings", "home"};
    for (int i = 0; i < 5; ++i)
        ui.icon({40 + float(i) * 44, 100, 32, 32}, icons[i], Color::hex(i == 1 ? 0xffd23f : 0xffffff));
    ui.text({40, 140, 340, 14}, "Small 11px: the quick brown fox", 11, Color(1, 1, 1, 0.9f));
    ui.text({40, 158, 340, 18},
            "Medium 16px: Strafe \xC3\xA9t\xC3\xA9 \xE2\x82\xAC"
            "5",
            16, Color(1, 1, 1));
    // Clipped: the rectangle stops mid-text.
    DrawItem& clipped = ui.text({40, 182, 340, 30}, "Clipped text runs past the panel edge", 26, Color::hex(0xffd23f));
    // The clip ends at x 24 + 380 - 60 = 344, while the text's own rectangle runs on to 380.
    clipped.clip = {panel.x, panel.y, panel.w - 60, panel.h};

    // A radial timer, a bar and a wanted level.
    float cx = float(width) - 90;
    // A radius of half the side turns the square into a disc; the ring's square shares its centre,
    // 6 pixels further in.
    ui.rect({cx - 46, 24, 92, 92}, Color(0, 0, 0, 0.5f), 46);
    // With no texture name, the image draws as its plain tint.
    DrawItem& ring = ui.image({cx - 40, 30, 80, 80}, "", Color::hex(0x4fd17a));
    ring.radius = 40;
    // Radial fill runs clockwise from the top, so 0.68 covers about 245 degrees.
    ring.fill = 0.68f;
    ring.fillMethod = FillMethod::Radial;
    ui.text({cx - 40, 30, 80, 80}, "68%", 20, Color(1, 1, 1), TextAlign::Center, true);
    ui.rect({float(width) - 330, 130, 300, 22}, Color(0, 0, 0, 0.5f), 11);
    // Keeps the full rectangle of the trough beneath and lets `fill` hide the rest, so the rounded
    // outline still matches.
    ui.rect({float(width) - 330, 130, 300, 22}, Color::hex(0xd94c3d), 11).fill = 0.45f;
    ui.image({float(width) - 330, 164, 64, 64}, "checker").radius = 10;
    // Measured so that the backing fits the text with 8 pixels on either side: at width 1280 and a
    // text of 100, the text spans 1140 to 1240 and the backing 1132 to 1248.
    float w = metrics.width("Right aligned", 18);
    ui.rect({float(width) - 40 - w - 8, 240, w + 16, 30}, Color(1, 1, 1, 0.85f), 6);
    ui.text({float(width) - 40 - w, 240, w, 30}, "Right aligned", 18, Color(0.1f, 0.1f, 0.1f), TextAlign::Right);
}

}  // namespace demo
