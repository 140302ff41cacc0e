// What the run against the clock and the speed camera share: where they begin and end, the countdown's panel with
// its objective line and its last-half-minute warning, the task car that each task's objects hold, and the builders of
// each task's objects and cut scenes.
#pragma once

#include <string>

#include "Content/city/CityLayout.h"
#include "Content/gameplay/Rig.h"
#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class AudioSource;
class Label;
}  // namespace eng

class Task6_Tracker;

namespace game::gameplay::clock {

using eng::Vec3;

inline constexpr eng::Color kClockGreen = eng::Color::hex(0x2BE07A);
inline constexpr eng::Color kCameraAmber = eng::Color::hex(0xF2C94C);

// The lanes heading +x lie on the south side of a street along x.
constexpr float eastLane(float line, bool avenue) { return line - city::kLaneWidth * (avenue ? 1.5f : 0.5f); }

// The run against the clock: from the police station's forecourt out east, to the flag by the north-eastern ring road.
inline constexpr Vec3 kRunStart{30, 0, eastLane(0, true)};
inline constexpr Vec3 kRunEnd{300, 0, eastLane(360, false)};
// The speed camera: from the western streets to the stop a little before the camera on the eastern avenue, in the
// lanes that it watches.
inline constexpr Vec3 kCameraStart{-200, 0, eastLane(120, false)};
inline constexpr Vec3 kCameraStop{150, 0, -city::kLaneWidth};
// Where the task car is left once the camera's view comes up: on the pavement past the pole.
inline constexpr Vec3 kCameraParking{186, city::kKerbHeight, -9.3f};
// The task cars: the coupe for the run, the electric car for the camera.
inline constexpr int kCoupeCar = 4, kElectricCar = 5;
// The spot in front of the lens where a photographed car is shown.
inline constexpr Vec3 kPhotoSpot{164, 0, eastLane(0, true)};

// A limit that a careful drive along the marked route from `from` to `to` makes, with a margin for traffic, and
// dawdling does not.
float fairLimit(const Rig& rig, Vec3 from, Vec3 to);

// A task's countdown on screen: the objective line with the metres left and the time, the warning, the count sound.
struct ClockHud {
    eng::Ref<eng::Object> canvas;  // among the task's objects
    eng::Ref<eng::Object> Timer;   // the panel with the time
    eng::Ref<eng::Label> timerText;
    eng::Ref<eng::Object> WarningPanel;
    eng::Ref<eng::AudioSource> CountSound;
};
// `words` takes the metres between `from` and `to` for "{}"; the line shows while `to` does.
ClockHud clockHud(Rig& rig, const std::string& name, const std::string& words, eng::Object& from, eng::Object& to);

// A drivable police vehicle as the task's own car, at `at` facing `yaw`, with its arrow on the maps; the car camera
// finds it once the task's objects show. Its switch hands the player the wheel.
eng::Object& taskCar(Rig& rig, const std::string& name, int number, Vec3 at, float yaw, eng::Object& data);

// Passes the car's meetings with the end point on to the tracker, which lies outside the car.
struct ContactRelay : eng::Component {
    eng::Ref<Task6_Tracker> tracker;
    void onTriggerEnter(eng::Collider& other) override;
};

// Each under `root`, which stays on.
void buildRunAgainstClock(Rig& rig, eng::Object& root);  // task 3
void buildSpeedCameraTask(Rig& rig, eng::Object& root);  // task 6
// The start and end cut scenes, each under `parent`, off; `length` is what they play.
eng::Object& runStartCut(Rig& rig, eng::Object& parent, float& length);
eng::Object& runEndCut(Rig& rig, eng::Object& parent, float& length);
eng::Object& cameraStartCut(Rig& rig, eng::Object& parent, float& length);
eng::Object& cameraEndCut(Rig& rig, eng::Object& parent, float& length);
// The scene after a photo: the photographed car in front of the lens, its models under it.
eng::Object& photoCut(Rig& rig, eng::Object& parent);

}  // namespace game::gameplay::clock
