/*
 * Assembles the city in one pass and switches it between day and night. buildCity makes the
 * materials and skies, then hands one Build to the area builders, which add geometry and gather
 * handles, signal lenses and bulb positions in it. The signals and the pool of lamp lights are
 * made afterwards from what was gathered. setNight then changes shared materials, fog and lights
 * in place, so switching rebuilds no geometry.
 */
#include "Content/city/City.h"

#include "Content/city/CityParts.h"
#include "Content/city/NightLights.h"
#include "Content/city/TrafficSignals.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"

namespace game::city {

using namespace eng;

namespace {

// Real lights are few and shared among all the bulbs; the bulbs themselves glow through their
// material.
constexpr int kLampLights = 8;
constexpr Color kWindowGlow = Color::hex(0xE9B463);
constexpr Color kLampGlow = Color::hex(0xFFE2A0);

// The horizon colour also becomes the fog colour in setNight, so changing it here changes the haze
// too.
void skies(CityHandles& c) {
    c.Day = std::make_shared<Material>("Day", Color::hex(0x4A90E2), Shading::Sky);
    c.Day->horizon = Color::hex(0xCFE6F7);
    c.Day->ground = Color::hex(0xB9D3E6);  // beyond the far plane: the haze over the sea
    c.night = std::make_shared<Material>("night", Color::hex(0x050B1E), Shading::Sky);
    c.night->horizon = Color::hex(0x1C2A4A);
    c.night->ground = Color::hex(0x1C2A4A);  // as the haze, so the far plane leaves no edge
    c.night->ambient = Color::hex(0x27304A);
    c.night->sunColor = Color::hex(0x8EA2D8);
    c.night->sunIntensity = 0.2f;
    c.night->stars = true;
}

// The lenses of one colour of the lights facing one way, as one object.
Ref<Object> lenses(World& w, Object& parent, const char* name, const MeshBuilder& b, const MaterialPtr& mat) {
    Object& o = w.create(name, &parent);
    auto& r = o.add<MeshRenderer>(b.build(), mat);
    r.castShadows = false;
    return &o;
}

}  // namespace

CityHandles buildCity(World& w) {
    World::BuildScope scope(w);
    CityHandles c;
    c.materials = makeMaterials();
    skies(c);

    // Only the kind and direction are set here; setNight gives the colour and strength.
    Object& sun = w.create("Sun");
    auto& light = sun.add<Light>();
    light.kind = LightKind::Directional;
    sun.transform().setEulerAngles({50, -30, 0});
    c.sun = &sun;

    Object& environment = w.create("Environment");
    Object& city = w.create("City");
    c.Environment = &environment;
    c.City = &city;
    // The builders write their handles into `c` through this, so the materials must be ready
    // before it is made.
    Build b{w, c.materials, city, c};
    // The buildings add their occluders as they stand; those of the city loaded before went with it.
    w.system<GraphicsSystem>().occluders.clear();

    buildBorder(b, environment);
    buildStreets(b);
    for (int row = 0; row < kBlocks; ++row)
        for (int column = 0; column < kBlocks; ++column) buildBlock(b, column, row);
    buildCheckpost(b);
    buildSpeedCamera(b);

    Object& signals = w.create("TrafficSignals", &city);
    auto& cycle = signals.add<TrafficSignals>();
    // Colours, names and lens builders share one order, red, amber, green; reordering one alone
    // would mismatch lenses and materials.
    const MaterialPtr colours[] = {c.materials.signalRed, c.materials.signalAmber, c.materials.signalGreen};
    constexpr const char* kNames[] = {"Red", "Amber", "Green"};
    for (size_t i = 0; i < 3; ++i) {
        cycle.alongX[i] = lenses(w, signals, (std::string("AlongX") + kNames[i]).c_str(), b.signalsX[i], colours[i]);
        cycle.alongZ[i] = lenses(w, signals, (std::string("AlongZ") + kNames[i]).c_str(), b.signalsZ[i], colours[i]);
    }

    // A pool of lamp lights that follows the camera, dark by day.
    Object& pool = w.create("LampLights", &city);
    auto& night = pool.add<NightLights>();
    // Set before b.lampBulbs is moved into the handles below.
    night.bulbs = b.lampBulbs;
    for (int i = 0; i < kLampLights; ++i) {
        Object& o = w.create("LampLight", &pool);
        auto& l = o.add<Light>();
        l.kind = LightKind::Point;
        l.color = kLampGlow;
        l.intensity = 1.6f;
        l.range = 16;
        l.shadows = false;
        night.lights.push_back(&l);
    }
    pool.setActive(false);
    // Has to be stored before setNight, which switches the pool through this handle.
    c.nightLights = &night;
    c.lampBulbs = std::move(b.lampBulbs);

    fillStreetGraph(c.streets);
    // Comes last because it uses the skies, the sun, the materials and the lamp pool.
    setNight(w, c, false);
    return c;
}

// Can be called again at any time: it sets full values for either state and builds on nothing left
// by the last call.
void setNight(World& w, const CityHandles& c, bool night) {
    auto& g = w.system<GraphicsSystem>();
    const MaterialPtr& sky = night ? c.night : c.Day;
    g.renderSettings.skybox = sky;
    // Sharing the horizon's colour lets distant streets fade into the sky without a visible line.
    g.renderSettings.fogColor = sky->horizon;
    // The haze is thick before kViewDistance, so cameras that stop there show no edge.
    g.renderSettings.fogStart = night ? 70.0f : 110.0f;
    // With a view distance of 360 the haze is complete at 306 by night and 342 by day, both short
    // of the limit.
    g.renderSettings.fogEnd = night ? 0.85f * kViewDistance : 0.95f * kViewDistance;
    if (c.sun) {
        // Counts on the Light that buildCity added to the sun.
        auto* l = c.sun->get<Light>();
        l->intensity = night ? 0.18f : 1.0f;
        l->color = night ? Color::hex(0x9FB4E8) : Color::hex(0xFFF4E0);
    }
    const CityMaterials& m = c.materials;
    // The material is shared, so this one change lights the windows of every block drawn with it.
    // Black emission by day leaves just their own colour.
    m.windows->emission = night ? kWindowGlow : Color(0, 0, 0, 0);
    m.lamps->color = night ? Color(1, 1, 1) : Color(0.8f, 0.8f, 0.76f);
    m.lamps->emission = night ? Color(0.22f, 0.2f, 0.14f, 0) : Color(0, 0, 0, 0);
    if (c.nightLights) c.nightLights->object().setActive(night);
}

}  // namespace game::city
