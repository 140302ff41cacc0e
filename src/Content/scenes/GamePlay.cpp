#include "Content/scenes/GamePlay.h"

#include <cmath>

#include "Content/scenes/Props.h"
#include "Content/screens/Theme.h"
#include "Engine/animation/Animator.h"
#include "Engine/animation/AnimatorController.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Gui.h"
#include "Engine/ui/Joystick.h"
#include "Engine/ui/Scrollbar.h"
#include "Engine/ui/UISystem.h"

namespace game {

using namespace eng;
using namespace std::chrono_literals;
namespace pal = screens::palette;

namespace {

// ---- the few behaviours of this scene ----

// The camera circles the square; the joystick turns it and brings it closer.
struct Orbit : Component {
    Ref<Joystick> stick;
    float yaw = 160, distance = 22, height = 8;
    void lateUpdate() override {
        Vec2 a = stick ? stick->axes() : Vec2(0);
        yaw += (a.x * 60 + 4) * time().realDelta;
        distance = std::clamp(distance - a.y * 12 * time().realDelta, 10.0f, 26.0f);
        Vec3 focus{0, 2, 0};
        Vec3 at = focus + Vec3(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))) * distance;
        at.y = height;
        transform().setPosition(at);
        transform().lookAt(focus);
    }
};

// A crate jumps when pressed.
struct Crate : Component {
    Ref<AudioSource> click;
    void onPointerPress() override {
        if (auto* body = object().get<Rigidbody>()) body->addForce({0, 6, 0}, ForceMode::VelocityChange);
        if (click) click->play();
    }
};

// The buttons' work: day and night, the quality level, the wave, the chime; the engine sound follows a slow swell.
struct ShowcaseControls : Component {
    MaterialPtr daySky, nightSky;
    Ref<Object> sun, lamps;
    Ref<Animator> figure;
    Ref<AudioSource> chime, engine;
    Ref<Label> qualityLabel;
    Ref<Image> clockBar;
    Ref<Scrollbar> sunSlider;
    bool night = false;

    void start() override {
        if (sunSlider) sunSlider->onValueChanged.add(*this, "Sun_Angle", [this](float v) { aimSun(v); });
        showQuality();
    }
    void update() override {
        if (engine) engine->pitch = 0.8f + 0.4f * (0.5f + 0.5f * std::sin(float(time().game) * 0.7f));
        if (clockBar) clockBar->fillAmount = float(std::fmod(time().game, 10.0) / 10.0);
    }
    void Night_Toggle() {
        night = !night;
        auto& g = world().system<GraphicsSystem>();
        g.renderSettings.skybox = night ? nightSky : daySky;
        g.renderSettings.fogColor = night ? nightSky->horizon : daySky->horizon;
        if (sun) sun->get<Light>()->intensity = night ? 0.15f : 1.0f;
        if (lamps) lamps->setActive(night);
    }
    void Quality_Next() {
        app().setQualityLevel((app().qualityLevel() + 1) % 3);
        showQuality();
    }
    void Wave() {
        if (figure) figure->crossFade(figure->currentState() == "Wave" ? "Idle" : "Wave", 0.25f);
    }
    void Chime() {
        if (chime) chime->play();
    }
    void aimSun(float v) {
        if (sun) sun->transform().setEulerAngles({20 + v * 60, -30 + v * 80, 0});
    }
    void showQuality() {
        if (qualityLabel) qualityLabel->text = "Quality " + std::to_string(app().qualityLevel());
    }
};

// The immediate-mode hook: a frame counter in the corner.
struct FrameCounter : Component {
    void onGui(Gui& gui) override {
        auto& ui = world().system<UISystem>();
        float s = ui.dpiScale();
        gui.label({ui.screenSize().x - 260 * s, 8 * s, 250 * s, 28 * s}, "frame " + std::to_string(time().frame), 18,
                  pal::mist);
    }
};

// ---- models ----

using props::building;
using props::part;
using props::tree;

Object& person(World& w, MaterialPtr mat, Vec3 at) {
    Object& root = w.create("Officer");
    root.transform().setPosition(at);
    const Color uniform = Color::hex(0x1F4E9C), skin = Color::hex(0xE0AC7E);
    auto piece = [](Vec3 size, Color c, Vec3 offset) {
        return MeshBuilder().box(size, c, place(offset), 0.04f).build();
    };
    Object& hips = part(w, root, "hips", {0, 1.0f, 0}, piece({0.5f, 0.3f, 0.3f}, Color::hex(0x1B2A4A), {0, 0, 0}), mat);
    part(w, hips, "legL", {-0.14f, -0.1f, 0}, piece({0.2f, 0.9f, 0.22f}, Color::hex(0x1B2A4A), {0, -0.45f, 0}), mat);
    part(w, hips, "legR", {0.14f, -0.1f, 0}, piece({0.2f, 0.9f, 0.22f}, Color::hex(0x1B2A4A), {0, -0.45f, 0}), mat);
    Object& torso = part(w, hips, "torso", {0, 0.15f, 0}, piece({0.56f, 0.65f, 0.32f}, uniform, {0, 0.32f, 0}), mat);
    Object& head = part(w, torso, "head", {0, 0.7f, 0}, piece({0.28f, 0.3f, 0.28f}, skin, {0, 0.15f, 0}), mat);
    part(w, head, "cap", {0, 0.32f, 0.02f}, piece({0.32f, 0.1f, 0.36f}, Color::hex(0x13203A), {0, 0, 0}), mat);
    for (auto [name, x] : {std::pair{"armL", -0.36f}, std::pair{"armR", 0.36f}}) {
        Object& arm = part(w, torso, name, {x, 0.6f, 0}, piece({0.16f, 0.38f, 0.16f}, uniform, {0, -0.19f, 0}), mat);
        part(w, arm, "fore", {0, -0.38f, 0}, piece({0.14f, 0.34f, 0.14f}, skin, {0, -0.17f, 0}), mat);
    }
    auto idle = std::make_shared<AnimationClip>("Idle");
    idle->key(0, Pose().set("hips/torso", {0, 0.15f, 0}, Vec3(0, 0, 0)))
        .key(1.5f, Pose().set("hips/torso", {0, 0.17f, 0}, Vec3(2, 0, 0)))
        .key(3, Pose().set("hips/torso", {0, 0.15f, 0}, Vec3(0, 0, 0)));
    auto wave = std::make_shared<AnimationClip>("Wave");
    for (int i = 0; i <= 4; ++i) {
        float t = float(i) * 0.3f;
        wave->key(t, Pose()
                         .set("hips/torso/armR", {0.36f, 0.6f, 0}, Vec3(0, 0, i % 2 ? 150 : 120))
                         .set("hips/torso/armR/fore", {0, -0.38f, 0}, Vec3(0, 0, i % 2 ? 20 : -20)));
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Idle", idle);
    controller->addState("Wave", wave);
    root.add<Animator>(controller);
    return root;
}

TexturePtr arrowTexture() {
    auto t = std::make_shared<Texture>();
    t->name = "RouteArrows";
    t->width = 64;
    t->height = 16;
    t->rgba.resize(size_t(t->width * t->height * 4));
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            // A chevron every 32 pixels along the line.
            int u = x % 32, v = std::abs(y - 8);
            bool on = u >= v * 2 && u < v * 2 + 8;
            uint8_t* p = &t->rgba[size_t((y * t->width + x) * 4)];
            p[0] = 255, p[1] = on ? 255 : 200, p[2] = on ? 255 : 40, p[3] = 255;
        }
    ++t->version;
    return t;
}

struct RouteScroll : Component {
    MaterialPtr material;
    void update() override {
        if (material) material->textureOffset.x = float(std::fmod(time().game * -1.5, 1.0));
    }
};

}  // namespace

void buildGamePlay(World& w) {
    auto& graphics = w.system<GraphicsSystem>();
    auto& audio = w.system<AudioSystem>();
    auto daySky = std::make_shared<Material>("DaySky", Color::hex(0x4A90E2), Shading::Sky);
    daySky->horizon = Color::hex(0xCFE6F7);
    daySky->ground = Color::hex(0x8FA38A);
    auto nightSky = std::make_shared<Material>("NightSky", Color::hex(0x050B1E), Shading::Sky);
    nightSky->horizon = Color::hex(0x1C2A4A);
    nightSky->ground = Color::hex(0x0A0F18);
    nightSky->ambient = Color::hex(0x1A2236);
    nightSky->stars = true;
    graphics.renderSettings.skybox = daySky;
    graphics.renderSettings.fogColor = daySky->horizon;
    graphics.renderSettings.fogStart = 60;
    graphics.renderSettings.fogEnd = 220;
    graphics.addTexture(arrowTexture());

    auto lit = std::make_shared<Material>("Lit", Color(1, 1, 1));
    auto glass = std::make_shared<Material>("Glass", Color::hex(0x9AD7FF, 0.35f));
    glass->transparent = true;
    auto lampGlow = std::make_shared<Material>("LampGlow", Color::hex(0xFFE9A8), Shading::Unlit);

    // Sun and the fallback camera first, so that every frame has both.
    Object& sun = w.create("Sun");
    sun.add<Light>().kind = LightKind::Directional;
    sun.transform().setEulerAngles({50, -30, 0});
    Object& cam = w.create("MainCamera");
    cam.add<Camera>();
    cam.add<AudioListener>();
    auto& orbit = cam.add<Orbit>();

    // The square: ground and road are static and merged; trees share one mesh, drawn instanced.
    Object& city = w.create("City");
    auto ground = MeshBuilder("Ground").plane({200, 200}, Color::hex(0x7DC37A), Mat4(1), 4).build();
    auto& groundObj = part(w, city, "Ground", {0, 0, 0}, ground, lit);
    groundObj.get<MeshRenderer>()->isStatic = true;
    groundObj.add<BoxCollider>(Vec3(200, 1, 200), Vec3(0, -0.5f, 0));
    MeshBuilder road("Road");
    road.box({200, 0.04f, 10}, Color::hex(0x4A4F5A), place({0, 0.02f, -14}));
    for (float x = -96; x < 100; x += 8) road.box({3, 0.05f, 0.25f}, Color::hex(0xF2F2F2), place({x, 0.03f, -14}));
    part(w, city, "Road", {0, 0, 0}, road.build(), lit).get<MeshRenderer>()->isStatic = true;
    constexpr Color walls[] = {Color::hex(0xF2B880), Color::hex(0x9AD1D4), Color::hex(0xE08E8E), Color::hex(0xC6B9F0),
                               Color::hex(0xF4E3A1)};
    for (int i = 0; i < 20; ++i) {
        float h = 6 + float((i * 7) % 5) * 4;
        float z = i < 10 ? -34 : 36;
        auto& b = part(w, city, "Building" + std::to_string(i), {-45 + float(i % 10) * 10, 0, z},
                       building(8, h, 8, walls[i % 5], Color::hex(0x2B4160)), lit);
        b.get<MeshRenderer>()->isStatic = true;
        b.add<BoxCollider>(Vec3(8, h, 8), Vec3(0, h / 2, 0));
    }
    auto treeMesh = tree();
    for (int i = 0; i < 16; ++i) {
        float a = float(i) / 16 * 6.283f;
        part(w, city, "Tree", {std::cos(a) * 18, 0, 6 + std::sin(a) * 10}, treeMesh, lit);
    }
    part(w, city, "GlassBox", {6, 1.5f, 2}, MeshBuilder().box({3, 3, 3}, Color(1, 1, 1), Mat4(1), 0.1f).build(), glass);

    // Crates that fall, land and jump when pressed.
    Object& sounds = w.create("Sounds");
    auto clip = [&](const char* name) { return audio.library.get(name); };
    auto& click = sounds.add<AudioSource>();
    click.clip = clip("click");
    auto& chime = sounds.add<AudioSource>();
    chime.clip = clip("chime");
    auto& engine = sounds.add<AudioSource>();
    engine.clip = clip("engine");
    engine.loop = true;
    engine.volume = 0.35f;
    engine.playOnAwake = true;
    auto crateMesh = MeshBuilder("Crate")
                         .box({1.2f, 1.2f, 1.2f}, Color::hex(0xC98B4B), Mat4(1), 0.08f)
                         .box({1.25f, 0.2f, 1.25f}, Color::hex(0x8E5B2C))
                         .build();
    for (int i = 0; i < 5; ++i) {
        Object& crate =
            part(w, city, "Crate" + std::to_string(i), {-4 + float(i) * 1.6f, 4 + float(i) * 1.5f, 0}, crateMesh, lit);
        crate.transform().setEulerAngles({0, float(i) * 17, float(i) * 9});
        crate.add<BoxCollider>(Vec3(1.2f));
        auto& body = crate.add<Rigidbody>();
        body.mass = 20;
        body.interpolate = true;
        crate.add<Crate>().click = &click;
    }

    // Someone to wave, a fountain, a route line, and lamps for the night.
    Object& officer = person(w, lit, {2, 0, -4});
    officer.transform().setEulerAngles({0, 200, 0});
    Object& fountain =
        part(w, city, "Fountain", {-8, 0, 4},
             MeshBuilder().cylinder(1.6f, 1.8f, 0.6f, 12, Color::hex(0xB8C2CC), place({0, 0.3f, 0})).build(), lit);
    auto& spray = fountain.add<ParticleSystem>();
    spray.emissionRate = 40;
    spray.startSpeed = {4, 5.5f};
    spray.lifetime = {1.0f, 1.4f};
    spray.shape = EmitShape::Cone;
    spray.coneAngle = 12;
    spray.gravity = {0, -9.8f, 0};
    spray.startSize = 0.25f;
    spray.sizeOverLife = {1, 0.4f};
    spray.startColor = Color::hex(0xBFE8FF);
    spray.endColor = Color::hex(0x7FC8FF, 0);
    Object& route = w.create("Route", &city);
    auto& line = route.add<LineRenderer>();
    line.positions = {{-30, 0.1f, -12}, {-10, 0.1f, -12}, {4, 0.1f, -9}, {12, 0.1f, -2}, {12, 0.1f, 8}};
    line.startWidth = line.endWidth = 1.2f;
    line.material = std::make_shared<Material>("RouteLine", Color::hex(0xFFD54A), Shading::Line);
    line.material->texture = "RouteArrows";
    line.material->textureScale = {12, 1};
    route.add<RouteScroll>().material = line.material;
    Object& lamps = w.create("Lamps", &city);
    for (int i = 0; i < 4; ++i) {
        Object& lamp =
            part(w, lamps, "Lamp", {-12 + float(i) * 8, 0, -8},
                 MeshBuilder().cylinder(0.08f, 0.08f, 4, 6, Color::hex(0x2E3440), place({0, 2, 0})).build(), lit);
        part(w, lamp, "Bulb", {0, 4.1f, 0}, MeshBuilder().sphere(0.3f, 8, 6, Color(1, 1, 1)).build(), lampGlow);
        auto& light = w.create("Light", &lamp).add<Light>();
        light.kind = LightKind::Point;
        light.color = Color::hex(0xFFD98A);
        light.range = 12;
        light.intensity = 1.5f;
        light.transform().setLocalPosition({0, 3.8f, 0});
    }
    lamps.setActive(false);

    // An opening move of the camera, with a caption.
    Object& intro = w.create("IntroCut");
    Object& cutCamObj = w.create("CutCamera", &intro);
    auto& cutCam = cutCamObj.add<Camera>();
    auto& cut = intro.add<Timeline>();
    cut.duration = 4;
    cut.shot(cutCam, 0, 4,
             {{0, {-52, 20, 4}, lookRotation(Vec3(52, -18, -4))}, {4, {-6, 6, -20}, lookRotation(Vec3(6, -4, 20))}});
    cut.caption("Welcome to Beat Eleven", 0.3f, 3.8f);

    // The screen.
    Object& hud = screens::canvas(w, "ShowcaseUI");
    Object& head = screens::panel(hud, "TitlePanel");
    head.get<Widget>()->place({0, 0}, {40, 40}, {760, 200});
    screens::text(head, "Title", "Beat Eleven", screens::kTitle, pal::gold).object().get<Widget>()->band(0, 20, 80);
    screens::text(head, "Message", "Drag the stick to turn the camera, press a crate to make it jump.", screens::kSmall,
                  pal::white)
        .object()
        .get<Widget>()
        ->band(0, 100, 90);
    Label& caption = screens::text(hud, "Caption", "", screens::kBody, pal::white);
    caption.object().get<Widget>()->band(1, -220, 80);
    struct CaptionFollower : Component {
        Ref<Timeline> cut;
        Ref<Label> label;
        void update() override {
            if (label) label->text = cut && cut->isPlaying() ? cut->currentCaption() : "";
        }
    };
    auto& follower = hud.add<CaptionFollower>();
    follower.cut = &cut;
    follower.label = &caption;

    auto& controls = hud.add<ShowcaseControls>();
    controls.daySky = daySky;
    controls.nightSky = nightSky;
    controls.sun = &sun;
    controls.lamps = &lamps;
    controls.figure = officer.get<Animator>();
    controls.chime = &chime;
    controls.engine = &engine;
    Object& row = screens::area(hud, "Buttons");
    row.get<Widget>()->place({1, 1}, {40, 150}, {560, 560});  // clear of the banner
    const std::pair<const char*, screens::Handler> actions[] = {
        {"music_note", HANDLER(controls, Chime)},
        {"pan_tool", HANDLER(controls, Wave)},
        {"dark_mode", HANDLER(controls, Night_Toggle)},
        {"tune", HANDLER(controls, Quality_Next)},
    };
    for (size_t i = 0; i < std::size(actions); ++i) {
        auto& b = screens::iconButton(row, actions[i].second.name, actions[i].first, {actions[i].second});
        b.object().get<Widget>()->place({1, 1}, {float(i % 2) * 150, float(i / 2) * 150}, {120, 120});
    }
    Object& pill = screens::panel(hud, "QualityPill", pal::ink.withAlpha(0.85f), 28);
    pill.get<Widget>()->place({1, 1}, {40, 450}, {270, 56});
    Label& quality = screens::text(pill, "QualityLabel", "", screens::kSmall, pal::white);
    quality.bold = true;
    controls.qualityLabel = &quality;
    Image& clock = screens::bar(hud, "ClockBar");
    clock.object().parent()->get<Widget>()->place({1, 0}, {40, 60}, {520, 44});
    controls.clockBar = &clock;

    Object& slider = screens::panel(hud, "SunSlider", pal::night.withAlpha(0.7f), 20);
    slider.get<Widget>()->place({1, 0}, {40, 124}, {520, 40});
    Object& handle = screens::panel(slider, "Handle", pal::gold, 20);
    auto& bar = slider.add<Scrollbar>();
    bar.handle = handle.get<Widget>();
    bar.setSize(0.15f);
    bar.setValue(0.5f);
    controls.sunSlider = &bar;

    Object& stickArea = screens::area(hud, "Joystick");
    stickArea.get<Widget>()->place({0, 1}, {40, 150}, {420, 420});
    Object& knob = screens::panel(stickArea, "Knob", pal::white.withAlpha(0.6f), 70);
    knob.get<Widget>()->place({0.5f, 0.5f}, {0, 0}, {140, 140});
    auto& pad = stickArea.add<Joystick>();
    pad.knob = knob.get<Widget>();
    pad.hotkeys = {};
    orbit.stick = &pad;
    hud.add<FrameCounter>();
}

}  // namespace game
