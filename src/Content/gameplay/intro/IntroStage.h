// What the intro's shots are built with: the cut scene, its one camera and the container that every staged actor
// lives under, with small helpers that place people and cars on the ground, aim the camera and cue speech.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Content/city/City.h"
#include "Engine/animation/Timeline.h"

namespace eng {
class Camera;
class Object;
class World;
}  // namespace eng

namespace game::gameplay::intro {

using eng::Vec3;

// Soles and tyres of the staged actors touch this: the street is at 0, pavements and forecourts at the kerb.
inline constexpr float kStreet = 0;
inline constexpr float kPavement = 0.2f;

struct Stage {
    eng::World& w;
    const city::CityHandles& city;
    eng::Object& root;
    eng::Timeline& cut;
    eng::Camera& camera;

    // An object under the container that the cut scene shows only from `start` to `end`: one shot's set.
    eng::Object& set(const char* name, float start, float end);
    // A flight of the camera from `start` to `end` through poses that look from each eye at each target; the times
    // of `keys` are on the shot's own clock.
    struct View {
        float time;
        Vec3 eye, target;
    };
    void shot(float start, float end, std::initializer_list<View> views);

    // Actors under `parent`, standing at `at` and facing `yaw` degrees (0 is +z).
    eng::Object& place(eng::Object& actor, eng::Object& parent, Vec3 at, float yaw);
    // The actor's figure switches to `state` at `time` on the cut scene's clock.
    void act(eng::Object& actor, const char* state, float time, float fade = 0.25f);
    // A line spoken at `time`, from the clip of that name made from the speech table.
    void say(std::string_view clip, float time, float volume = 1);
    // A soft warm light over actors who stand away from the street lamps, so that the night does not swallow them.
    void light(eng::Object& set, Vec3 at, float range = 10, float intensity = 1.4f);
    // A police car's light bar blinking red and blue from `start` to `end`.
    void blink(eng::Object& vehicle, float start, float end);
    // Keys that carry an actor from `from` to `to` at an even pace, facing `yaw` degrees.
    static std::vector<eng::TransformKey> straight(Vec3 from, Vec3 to, float yaw, float start, float end);
    // The vehicle's wheels turning as it rolls `metres` from `start` to `end`.
    void roll(eng::Object& vehicle, float start, float end, float metres);
};

// A new cut scene of `length` seconds named `name` under `parent` (none: at the top of the world), off until the
// behaviour shows it, with its own camera.
Stage newStage(eng::World& w, const city::CityHandles& city, const std::string& name, float length,
               eng::Object* parent = nullptr);
// A cut scene's own camera under `cut`, named after it, switched off until the timeline's shots take it: the city's
// view distance, a near clip for actors close to the lens.
eng::Camera& cutCamera(eng::World& w, eng::Object& cut);
// Where a camera at `eye` looks at `target`.
eng::Quat aim(Vec3 eye, Vec3 target);
// The yaw in degrees that faces from `from` towards `to` across the ground.
float yawTowards(Vec3 from, Vec3 to);

}  // namespace game::gameplay::intro
