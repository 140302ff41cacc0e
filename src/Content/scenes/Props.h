// The low-poly pieces that the scenes before the game share: a sky, a street with its houses, trees and lamps, and
// the police cruiser with a blinking light bar. The menu and the start-up screens stand in front of them.
#pragma once

#include <string>

#include "Engine/core/Math.h"
#include "Engine/graphics/Material.h"
#include "Engine/graphics/Mesh.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class World;
}

namespace game::props {

enum class SkyTime { Day, Dusk };

// Sets the world's sky and haze.
void sky(eng::World& w, SkyTime when);

eng::MeshPtr building(float w, float h, float d, eng::Color wall, eng::Color window);
eng::MeshPtr tree();

// A mesh object under `parent` at `at`.
eng::Object& part(eng::World& w, eng::Object& parent, std::string name, eng::Vec3 at, eng::MeshPtr mesh,
                  eng::MaterialPtr mat);

// A street along x through the origin: road, lane marks, pavements, houses on both sides, trees and lamps.
eng::Object& street(eng::World& w, float length);

// The police cruiser, its nose along +z, wheels on the ground.
eng::Object& cruiser(eng::World& w, std::string name, eng::Vec3 at, float yawDegrees);

// Red and blue in turn, as a light bar does.
struct LightBarBlink : eng::Component {
    eng::Ref<eng::Object> red, blue;
    float period = 0.45f;
    void update() override;
};

// The camera drifts slowly round a point, so a still screen still breathes.
struct SlowOrbit : eng::Component {
    eng::Vec3 focus{0, 1, 0};
    float yaw = 30, swing = 12, distance = 9, height = 2.6f, speed = 0.12f;
    void lateUpdate() override;
};

}  // namespace game::props
