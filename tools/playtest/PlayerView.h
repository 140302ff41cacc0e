// The player as the pilot sees him, read off the game world each frame: on foot or at the wheel (by which controls
// are in reach), where he is and which way he faces, and what he moves with. Read-only: the pilot moves him through
// the controls alone (`place` is the one exception, and says so).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/World.h"
#include "Kits/traffic/StreetGraph.h"

namespace eng {
class CarPedals;
class CarPhysics;
class FollowCamera;
class ThirdPersonController;
}  // namespace eng

namespace playtest {

struct PlayerView {
    enum class Mode { None, OnFoot, Driving } mode = Mode::None;
    eng::Vec3 position{0};
    eng::Vec3 heading{0, 0, 1};  // level, unit
    float speed = 0;             // metres per second; at the wheel along the nose, below 0 when backing
    eng::ThirdPersonController* body = nullptr;
    eng::FollowCamera* camera = nullptr;
    eng::CarPhysics* car = nullptr;
    eng::CarPedals* pedals = nullptr;
};

class Hands;

// Finds the player's body and the car's pedals once and keeps them, looking again only when they are gone.
class PlayerFinder {
public:
    // By what the hands found in reach this frame.
    PlayerView view(eng::World& w, const Hands& hands);

private:
    eng::Ref<eng::CarPedals> pedals_;
    eng::Ref<eng::ThirdPersonController> body_;
    double lastSearch_ = -1e9;
};

// The city's streets, shared by the traffic and the maps; null when the scene has none.
std::shared_ptr<const eng::StreetGraph> findStreets(eng::World& w);

// An active object with that name or tag, the nearest to `near` when several have it.
eng::Object* findPlace(eng::World& w, std::string_view name, eng::Vec3 near);

// Where an object stands as a goal: its origin, or, for a landmark whose parts are built in world coordinates under an
// object left at the world's origin, the middle of what it draws.
eng::Vec3 placeOf(const eng::Object& o);
// How far from an object's origin its solid parts reach sideways, up to a few metres: a goal with a body cannot be
// stood on. Nothing for a landmark that stands at the middle of what it draws.
float solidReach(const eng::Object& o);

// The stick's axes (x right, y up) that walk the officer towards `way`, a level direction: the controller reads the
// stick relative to the follow camera's heading.
eng::Vec2 stickToward(const PlayerView& v, eng::Vec3 way);

// Level unit direction (zero for a vertical or null vector), and lengths over the ground.
eng::Vec3 level(eng::Vec3 v);
inline float flatLength(eng::Vec3 v) { return glm::length(eng::Vec3(v.x, 0, v.z)); }
inline float flatDistance(eng::Vec3 a, eng::Vec3 b) { return flatLength(b - a); }
// Degrees from `from` to `to` about the vertical, right (clockwise seen from above) positive.
float signedAngle(eng::Vec3 from, eng::Vec3 to);

}  // namespace playtest
