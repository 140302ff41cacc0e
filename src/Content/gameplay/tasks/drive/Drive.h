// What the three driving tasks with a second car share: the player's task car, the car he escorts or rams with its
// map pin and the chevron over it, the smoke and fire of a rammed car, the HUD of the trackers, the routes the AI
// drivers take, and the builders of each task's scenes.
#pragma once

#include <string>
#include <vector>

#include "Content/city/CityLayout.h"
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/models/Vehicles.h"
#include "Engine/core/Math.h"

namespace eng {
class CarAIDriver;
class Image;
class Label;
}  // namespace eng

namespace game::gameplay::drive {

using eng::Vec3;

inline constexpr eng::Color kEscortBlue = eng::Color::hex(0x38A1FF);
inline constexpr eng::Color kCriminalRed = eng::Color::hex(0xE5484D);
inline constexpr eng::Color kGoalGreen = eng::Color::hex(0x2BE07A);

// The player's police vehicle for a task, standing at `at` facing `yaw`, with its arrow on the maps and the bumper
// trigger that meets the other car. It takes the wheel when the task's objects show.
struct TaskCar {
    eng::Object* car = nullptr;
    eng::Object* bumper = nullptr;
};
TaskCar taskCar(Rig& rig, int number, const std::string& name, Vec3 at, float yaw, eng::Object& parent);

// A civilian car with an AI driver on `route`, starting at its point `from`, a pin on the maps and a chevron over its
// roof in `color`. Its one solid collider carries `tag`, so a touch is heard once.
eng::Object& drivenCar(Rig& rig, const std::string& name, const std::string& tag, vehicles::Civilian kind, int paint,
                       const std::vector<Vec3>& route, size_t from, bool loop, float cruise, eng::Color color,
                       const std::string& icon, eng::Object& parent);
// A route through the streets passing each of `corners` in turn (back to the first when `loop`).
std::vector<Vec3> streetLoop(Rig& rig, const std::vector<Vec3>& corners, bool loop);
// Where a car stands at point `i` of a route, facing the next; and the first point at least `metres` along it.
struct RoutePose {
    Vec3 at;
    float yaw;
    Vec3 ahead() const;
    Vec3 right() const;
};
RoutePose routePose(const std::vector<Vec3>& route, size_t i);
size_t pointAlong(const std::vector<Vec3>& route, float metres);

// The smoke and the fire of a rammed car, hidden until the tracker shows them.
eng::Object& smoke(eng::World& w, eng::Object& car);
eng::Object& fire(eng::World& w, eng::Object& car);

// The tracker HUD: a pill at the top with the objective and the metres to go, a bar under it, and for the ram
// tasks a clock at the top right. Everything starts hidden; the tracker shows `panel`.
struct TrackerHud {
    eng::Object* panel = nullptr;
    eng::Image* bar = nullptr;
    eng::Label* metres = nullptr;
    eng::Label* clock = nullptr;
    eng::Object* warning = nullptr;
};
TrackerHud trackerHud(Rig& rig, eng::Object& canvas, const std::string& name, const std::string& words,
                      const std::string& barIcon, eng::Color barColor, bool withClock, const std::string& warning);

// A cut scene of `length` seconds under `parent`, hidden until the task flow shows it, with its own camera; the
// free-roam HUD is away while it plays. Its captions go on screen once the builder calls showCaptions.
intro::Stage cutStage(Rig& rig, eng::Object& parent, const std::string& name, float length);

// The cars that drive about during the escort, outside the town traffic.
void escortTraffic(Rig& rig);

// The tasks, each with its start and end cut scenes.
void buildEscort(Rig& rig, eng::Object& root, eng::Object& canvas);
void buildKidnapperChase(Rig& rig, eng::Object& root, eng::Object& canvas);
void buildThievesChase(Rig& rig, eng::Object& root, eng::Object& canvas);
// Task 2's second half: the bridge cut scene, the kidnapper with his hostage, and the shoot button on `canvas`.
void buildKidnapperScene(Rig& rig, eng::Object& root, eng::Object& canvas);

}  // namespace game::gameplay::drive
