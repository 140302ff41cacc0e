/*
 * Lays the pieces of a cut scene onto a Timeline: sets, camera shots, actors, spoken lines, lights
 * and wheel motion. newStage makes the switched-off root with its Timeline and camera; the Stage
 * methods then add objects below that root or timed entries to the shared cut. Those entries take
 * effect only when the Timeline plays. Times count from the start of the cut, except a View's,
 * which count from its shot. A set has to exist before actors and lights can be placed in it.
 */
#include "Content/gameplay/intro/IntroStage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace game::gameplay::intro {

using namespace eng;

Camera& cutCamera(World& w, Object& cut) {
    Object& eye = w.create(cut.name + "Camera", &cut);
    auto& camera = eye.add<Camera>();
    camera.farClip = city::kViewDistance;
    camera.nearClip = 0.15f;
    camera.fieldOfView = 50;
    camera.setEnabled(false);
    return camera;
}

Stage newStage(World& w, const city::CityHandles& city, const std::string& name, float length, Object* parent) {
    Object& root = w.create(name, parent);
    root.setActive(false);
    auto& cut = root.add<Timeline>();
    cut.duration = length;
    return Stage{w, city, root, cut, cutCamera(w, root)};
}

Quat aim(Vec3 eye, Vec3 target) { return lookRotation(target - eye); }

// Measured from +z towards +x, height ignored: the chief's walk in the defeat cut, 6.4 in x and
// -2.6 in z, gives about 112 degrees.
float yawTowards(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

Object& Stage::set(const char* name, float start, float end) {
    Object& o = w.create(name, &root);
    o.setActive(false);
    cut.activate(o, start, end);
    return o;
}

// The defeat cut's shot from 4 to 8.5, for example, has its last view at 4.5, not at 8.5.
void Stage::shot(float start, float end, std::initializer_list<View> views) {
    std::vector<TransformKey> keys;
    for (const View& v : views) keys.push_back({v.time, v.eye, aim(v.eye, v.target)});
    cut.shot(camera, start, end, std::move(keys));
}

Object& Stage::place(Object& actor, Object& parent, Vec3 at, float yaw) {
    actor.setParent(&parent, false);
    actor.transform().setPositionAndRotation(at, fromEuler({0, yaw, 0}));
    return actor;
}

void Stage::act(Object& actor, const char* state, float time, float fade) {
    // Looked up once, while building, so the actor needs its Animator before this call.
    Ref<Animator> figure = actor.getInChildren<Animator>(true);
    std::string name = state;
    cut.signal(time, "act " + name, [figure, name, fade] {
        if (fade > 0)
            figure->crossFade(name, fade);
        else
            figure->play(name);
    });
}

void Stage::say(std::string_view clip, float time, float volume) {
    // Hung on the root, not on a set, so a set that ends does not cut the line off.
    Object& o = w.create(std::string(clip), &root);
    auto& source = o.add<AudioSource>();
    source.clip = w.system<AudioSystem>().library.get(clip);
    source.volume = volume;
    cut.sound(source, time);
}

void Stage::light(Object& set, Vec3 at, float range, float intensity) {
    Object& o = w.create("Intro_Light", &set);
    o.transform().setPosition(at);
    auto& l = o.add<Light>();
    l.kind = LightKind::Point;
    l.color = Color::hex(0xFFE2B8);
    l.range = range;
    l.intensity = intensity;
    l.shadows = false;
}

void Stage::blink(Object& vehicle, float start, float end) {
    Object* red = vehicle.find("RedLight");
    Object* blue = vehicle.find("BlueLight");
    if (!red || !blue) return;
    // Red and blue take turns, a third of a second each, like the lights of a car on a call.
    constexpr float kFlash = 0.33f;
    int i = 0;
    // From 0 to 1 this gives red until 0.33, blue until 0.66, red until 0.99 and a last blue cut
    // short at 1.
    for (float t = start; t < end; t += kFlash, ++i) cut.activate(i % 2 ? *blue : *red, t, std::min(t + kFlash, end));
}

std::vector<TransformKey> Stage::straight(Vec3 from, Vec3 to, float yaw, float start, float end) {
    // A curve through few keys speeds up between them; keys every quarter second keep the pace even.
    const int steps = std::max(2, int((end - start) * 4));
    std::vector<TransformKey> keys;
    // Both ends get a key: the chief's walk of 2.8 seconds makes 11 steps, so 12 keys.
    for (int k = 0; k <= steps; ++k) {
        float u = float(k) / float(steps);
        keys.push_back({start + u * (end - start), from + (to - from) * u, fromEuler({0, yaw, 0})});
    }
    return keys;
}

void Stage::roll(Object& vehicle, float start, float end, float metres) {
    for (const char* name : {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"}) {
        Object* wheel = vehicle.find(name);
        if (!wheel) continue;
        const Vec3 at = wheel->transform().localPosition();
        // The wheel's local height serves as its radius, floored at 0.1 against division by zero.
        // Ten metres on 0.35 is about 1637 degrees, which makes 14 steps of 117.
        const float turn = glm::degrees(metres / std::max(at.y, 0.1f));
        // Keys under half a turn apart, so each step turns the way the car rolls.
        const int steps = std::max(2, int(std::ceil(std::abs(turn) / 120)));
        std::vector<TransformKey> keys;
        for (int k = 0; k <= steps; ++k) {
            float u = float(k) / float(steps);
            keys.push_back({start + u * (end - start), at, fromEuler({u * turn, 0, 0})});
        }
        // These keys hold the wheel's local position, unlike those of straight, hence the true.
        cut.move(*wheel, std::move(keys), true);
    }
}

}  // namespace game::gameplay::intro
