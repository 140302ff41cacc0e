// What days 2 and 3 share: where they start, the mission cars with their bumpers, the marks that show the way (route
// lines, goal beacons, the car-choice ring), the small components that hand the wheel to the player and keep his
// objective line up to date, and the builders of each day's sets and cut scenes.
#pragma once

#include <string>
#include <vector>

#include "Content/city/CityLayout.h"
#include "Content/gameplay/Rig.h"
#include "Content/screens/Theme.h"
#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class AudioSource;
class Camera;
class CarAIDriver;
class Label;
class Timeline;
}  // namespace eng

class truckHit;
class TRuckTrigg;

namespace game::gameplay::chase {

using eng::Vec3;

// Both days begin on the southern pavement of the eastern avenue, facing east, with the mission car at the kerb a
// few steps ahead.
inline constexpr float kAvenueLane = -city::kLaneWidth * 1.5f;  // the outer lane heading +x
inline constexpr Vec3 kStart{214, city::kKerbHeight, -9.5f};
inline constexpr Vec3 kCarZone{220, city::kKerbHeight, -9.5f};
inline constexpr Vec3 kCarSpot{228, 0, kAvenueLane};

// Day 3's first goal: the witness waits outside the market, on the street along z = 120, in the lane heading west.
inline constexpr Vec3 kWitnessStop{170, 0, 120 + city::kLaneWidth / 2};

inline constexpr eng::Color kRouteGreen = eng::Color::hex(0x2BE07A);
inline constexpr eng::Color kTruckRed = eng::Color::hex(0xE5484D);
inline constexpr eng::Color kWitnessGold = eng::Color::hex(0xF5C542);

// A drivable police vehicle as a day's own mission car, outside the fleet: tagged as the player's, pushing traffic
// aside, with its arrow on the maps (`mapName`, off until the day's choice shows it); with `bumper`, a trigger a
// little larger than the car on its own object, which hears the car's touches of other bodies once each.
struct MissionCar {
    eng::Object* car = nullptr;
    eng::Object* map = nullptr;
    eng::Object* bumper = nullptr;
};
MissionCar missionCar(Rig& rig, int number, const std::string& name, const std::string& mapName, eng::Object& parent,
                      bool bumper);

// A ribbon along the streets from `from` to `to` (driving lanes), a little above the road.
eng::Object& routeLine(Rig& rig, const std::string& name, Vec3 from, Vec3 to, eng::Color color, eng::Object& parent);
// A tall glowing column with a ring at its foot and a pin on the maps: a goal seen from afar.
eng::Object& beacon(eng::World& w, const std::string& name, Vec3 at, eng::Color color, const std::string& icon,
                    eng::Object& parent);
// The ring on the pavement that hands over the day's car, with its sparks and its pin: it is its own marker.
eng::Object& carZone(eng::World& w, const std::string& name, eng::Color color, eng::Object& parent);
// Goals and closures that the car's body finds: low enough that only its lower collider reaches them, so that each
// is entered once however many colliders the car has.
inline constexpr float kGoalHeight = 0.6f;
// A trigger box with nothing to see.
eng::Object& zone(eng::World& w, const std::string& name, const std::string& tag, Vec3 at, Vec3 size, float yaw,
                  eng::Object& parent);

// A sign over the lane a little before a stop, on posts at both kerbs (`left` and `right` metres from the lane,
// looking along `yaw`, the way the drivers come): a board with a white arrow down to the lane.
eng::Object& aheadSign(eng::World& w, const std::string& name, Vec3 lane, float yaw, float left, float right,
                       eng::Color color, eng::Object& parent);
// A still view over the day's streets at the lowest priority: what the screens at a day's end stand over when
// every other camera has gone with the car.
void overviewCamera(eng::World& w, eng::Object& day, Vec3 eye, Vec3 target);

// Switched on with the day's car: the officer waits out of sight, his own mark goes, the maps and traffic follow
// the car, and what was held for the start (the truck) sets off.
struct TakeTheWheel : eng::Component {
    eng::Ref<VehiclePicker> picker;
    eng::Ref<eng::Object> officer, restSpot;
    eng::Ref<eng::MinimapMarker> officerMark;
    eng::Ref<eng::CarCamera> camera;
    eng::RefList<eng::Object> cars;  // the day's car is the one of these that is on
    eng::RefList<eng::CarAIDriver> release;
    void onEnable() override;
};

// While its object is on, the HUD that a cut scene should not show is away; it comes back when the object goes.
struct HideWhileOn : eng::Component {
    eng::RefList<eng::Object> hide;
    void onEnable() override;
    void onDisable() override;
};

// Turns the officer's camera to look the way he faces, once his day's set appears.
struct LookAhead : eng::Component {
    eng::Ref<eng::ThirdPersonController> body;
    void onEnable() override;
};

// The line at the top of the screen that always says what to do next, with the distance to it.
struct ChaseTracker : eng::Component {
    struct Step {
        eng::Ref<eng::Object> when;  // the step holds while this is on; the last that holds is shown
        std::string words;           // "{}" takes the metres
        eng::Ref<eng::Object> from, to;
    };
    std::vector<Step> steps;
    eng::RefList<eng::Object> quiet;
    eng::Ref<GameManager> gm;
    eng::Ref<eng::Label> label;
    eng::Ref<eng::Object> panel;
    void update() override;

private:
    const Step* shown_ = nullptr;
    int metres_ = -1;
};

// What the two days hand each other while they are built.
struct ChaseParts {
    eng::Ref<eng::Object> root;             // the days' sets, always active
    eng::Ref<eng::Object> canvas;           // their screens: tracker, skips, the route-lost line
    eng::RefList<eng::Object> PlayerItems;  // what goes when he takes the wheel: his figure, camera and stick
    eng::RefList<eng::Object> quiet;        // while any of these is on, the tracker hides
    std::vector<ChaseTracker::Step> steps;
    eng::RefList<truckHit> hits;  // their abort button is wired once the day flow has made it
};

// A `truckHit` on `on`, inside the mission car `rcc`, with what both days' hits switch: the controller, the HUD
// canvases, the day/night, pause and coin widgets. It joins `parts.hits`.
truckHit& sceneHit(Rig& rig, ChaseParts& parts, eng::Object& on, eng::Object& rcc);
// The skip button of a day's end cut scene, hidden until the scene plays; a press calls `skip`.
eng::Object& endSkipButton(ChaseParts& parts, const std::string& name, screens::Handler skip);

// Day 2: the truck, the helicopter, the getaway and the catch; its opening cut scene.
void buildTruckChase(Rig& rig, ChaseParts& parts);
eng::Object& buildTruckOpening(Rig& rig, eng::Object& parent);
// Day 3: the two legs, the witness between them, the closed streets; its opening shot.
void buildMarkedRoute(Rig& rig, ChaseParts& parts);
// The cut scene between the legs, 22 s: the witness waves the car in and gets aboard, a gang lookout sees it.
eng::Object& buildWitnessCut(Rig& rig, eng::Object& parent);
// The helicopter: body, tail, skids and a turning rotor.
eng::Object& helicopter(eng::World& w, eng::Object& parent);

}  // namespace game::gameplay::chase
