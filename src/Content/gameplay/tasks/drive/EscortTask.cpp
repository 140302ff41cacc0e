// Task 1, the escort: the President's car leaves the street north of the station and drives west and north across
// town to the embassy, with the player's cruiser behind it. The gauge fills as he falls back; far behind, the
// escort fails. The stop zone at the embassy wins it.
#include <cmath>

#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/tasks/drive/Drive.h"
#include "Content/models/People.h"
#include "Engine/animation/Timeline.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Kits/car/CarAIDriver.h"
#include "Kits/car/CarCamera.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/StoppingDistance_T1.h"
#include "Scripts/missions/Task1_Tracker.h"

namespace game::gameplay::drive {

using namespace eng;
using intro::Stage;

namespace {

// From the street along z = 120, west of the station's block, to the embassy on the street along z = 240.
constexpr Vec3 kFrom{60, 0, 121.75f};
// Both ends lie 1.75 to the side of their street's line, z = 120 and z = 240.
constexpr Vec3 kTo{-290, 0, 241.75f};
// Each length serves as the stage's length and as the delay given to GameManager, so scene and
// task flow stay in step.
constexpr float kStartCut = 12, kEndCut = 8;
// Used for the driven car and for its double in both cut scenes, so they look like the same car.
constexpr int kPresidentPaint = 5;
constexpr float kBehind = 18;  // the cruiser's start, metres behind the President's car

using Pose = RoutePose;

// Takes the pose where the driven car will start, so the scene leaves off where play begins. The
// cruiser's double stands exactly kBehind back, while the real one stands at the route's first
// point, which can be a little further.
void startCut(Rig& rig, Object& parent, Pose car) {
    Stage s = cutStage(rig, parent, "Task1StartCut", kStartCut);
    const Vec3 back = car.at - car.ahead() * kBehind;
    Object& set = s.set("Task1StartSet", 0, kStartCut);
    vehicles::civilianModel(s.w, vehicles::Civilian::Sedan, kPresidentPaint, car.at, car.yaw, &set);
    Object& cruiser = *vehicles::policeModel(s.w, 1, back, car.yaw, &set);
    s.blink(cruiser, 0, kStartCut);
    // The President walks from the pavement to his door; the officer waits by his cruiser.
    const Vec3 side{-car.ahead().z, 0, car.ahead().x};  // to the car's right, towards the kerb
    const Vec3 from = car.at + side * 5.2f + Vec3(0, intro::kPavement, 0), door = car.at + side * 1.6f;
    Object& president = s.place(people::walker(s.w, 1), set, from, intro::yawTowards(from, door));
    // The walk runs from 0.5 to 4 s, and the Walk and Wave cues below use the same times; move one
    // and the feet no longer match the motion.
    s.cut.move(president, Stage::straight(from, door, intro::yawTowards(from, door), 0.5f, 4));
    s.act(president, "Walk", 0.5f, 0);
    s.act(president, "Wave", 4);
    // He is gone from 6 s, just as the camera cuts to the officer, so he seems to have got in.
    s.cut.activate(president, 0, 6);
    Object& officer = s.place(people::officer(s.w), set, back + side * 1.8f, car.yaw - 30);
    s.act(officer, "Talk", 6.3f);

    const Vec3 look = car.at + Vec3(0, 1, 0);
    s.shot(0, 6,
           {{0, car.at + car.ahead() * 14.f - side * 4.f + Vec3(0, 4, 0), look},
            {6, car.at + car.ahead() * 9.f - side * 3.f + Vec3(0, 2.2f, 0), look}});
    const Vec3 head = back + side * 1.8f + Vec3(0, 1.55f, 0);
    // Key times count from the start of the shot, not of the scene: the last key at kStartCut - 6
    // = 6 falls at 12 s, the scene's end.
    s.shot(6, kStartCut,
           {{0, head + car.ahead() * 3.4f + side * 1.8f, head},
            {kStartCut - 6, head + car.ahead() * 2.6f + side * 1.2f, head}});
    s.say("EscortRadio", 0.4f);
    s.say("EscortOfficer", 6.6f);
    s.cut.caption("Radio: The President is leaving. Escort his car to the embassy.", 0.3f, 5.8f);
    s.cut.caption("You: Copy that. I'll stay right behind him. (Fall far behind and the escort fails.)", 6.2f,
                  kStartCut - 0.2f);
    showCaptions(rig, s.cut);
    // Slot 0 belongs to Task 1; endCut fills the same slot of the end arrays.
    rig.GM->TaskCut_Start[0] = &s.root;
    rig.GM->TaskStartCut_Delay[0] = kStartCut;
}

// Mirrors the start at the arrival pose: he walks from the door to the kerb. Nothing hides him
// here, so he stays in view until the set goes.
void endCut(Rig& rig, Object& parent, Pose car) {
    Stage s = cutStage(rig, parent, "Task1EndCut", kEndCut);
    Object& set = s.set("Task1EndSet", 0, kEndCut);
    vehicles::civilianModel(s.w, vehicles::Civilian::Sedan, kPresidentPaint, car.at, car.yaw, &set);
    Object& cruiser = *vehicles::policeModel(s.w, 1, car.at - car.ahead() * 9.f, car.yaw, &set);
    s.blink(cruiser, 0, kEndCut);
    const Vec3 side{-car.ahead().z, 0, car.ahead().x};
    const Vec3 door = car.at + side * 1.6f, kerb = car.at + side * 5.f + Vec3(0, intro::kPavement, 0);
    Object& president = s.place(people::walker(s.w, 1), set, door, intro::yawTowards(door, kerb));
    s.cut.move(president, Stage::straight(door, kerb, intro::yawTowards(door, kerb), 0.3f, 3));
    s.act(president, "Walk", 0.3f, 0);
    s.act(president, "Wave", 3);
    const Vec3 look = kerb + Vec3(0, 1.2f, 0);
    s.shot(0, kEndCut,
           {{0, car.at + car.ahead() * 8.f - side * 2.f + Vec3(0, 2.5f, 0), look},
            {kEndCut, car.at + car.ahead() * 5.f + side * 1.f + Vec3(0, 1.8f, 0), look}});
    s.say("EscortThanks", 3.2f);
    s.cut.caption("The President reached the embassy safely.", 0.3f, 3);
    s.cut.caption("President: Thank you, officer. A safe ride, as always.", 3.1f, kEndCut - 0.2f);
    showCaptions(rig, s.cut);
    rig.GM->TaskCut_End[0] = &s.root;
    rig.GM->TaskEndCut_Delay[0] = kEndCut;
}

}  // namespace

// The route comes first because every pose is read from it, and the President's car comes before
// the tracker and the stop zone, which keep pointers to its driver and body. Cars, HUD and beacon
// are left hidden for the task flow to show.
void buildEscort(Rig& rig, Object& root, Object& canvas) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    const std::vector<Vec3> route = streetLoop(rig, {kFrom, kTo}, false);
    // The President starts at the first route point at least 18 m along, leaving point 0 to the
    // cruiser. With points every 10 m that is point 2, 20 m ahead.
    const size_t ahead = pointAlong(route, kBehind);
    const Pose start = routePose(route, ahead), behind = routePose(route, 0),
               arrival = routePose(route, route.size() - 1);

    Object& president = drivenCar(rig, "President_Car", "President_Car", vehicles::Civilian::Sedan, kPresidentPaint,
                                  route, ahead, false, 9, kEscortBlue, "star", root);
    // Replaces the 6 that drivenCar sets, so he takes corners more gently.
    president.get<CarAIDriver>()->cornerSpeed = 5;
    president.setActive(false);

    TaskCar cruiser = taskCar(rig, 1, "Task1_Car", behind.at, behind.yaw, root);
    cruiser.car->setActive(false);

    TrackerHud hud = trackerHud(rig, canvas, "Task1_Hud", "Escort the President's car", "shield", kEscortBlue, false,
                                "You are falling behind! Catch up!");
    // The tracker sits on the cruiser but watches the President's car: it gets that car's driver,
    // body and object, and the HUD parts to write to. hud.clock is null here, as the escort has no
    // clock.
    auto& watch = cruiser.car->add<Task1_Tracker>();
    watch.GM = rig.GM;
    watch.AIScript = president.get<CarAIDriver>();
    watch.RB = president.get<Rigidbody>();
    watch.Closure = hud.bar;
    watch.Closure_Parent = hud.panel;
    watch.WarningPanel = hud.warning;
    watch.target = &president;
    watch.DistanceCalculator = hud.metres;
    watch.cam = &rig.carCamera->object();

    Object& embassy = chase::beacon(w, "Task1_Embassy", arrival.at, kGoalGreen, "flag", root);
    // A child of the beacon, so hiding the embassy hides the zone too. It is turned to the arrival
    // heading to lie square with the street.
    Object& zone = chase::zone(w, "StoppingDistance_T1", "Untagged", arrival.at, {12, 3, 12}, arrival.yaw, embassy);
    auto& stopZone = zone.add<StoppingDistance_T1>();
    stopZone.GM = rig.GM;
    // These are the President's driver and body, not the cruiser's: it is his car that the zone
    // deals with.
    stopZone.AIScript = president.get<CarAIDriver>();
    stopZone.RB = president.get<Rigidbody>();
    embassy.setActive(false);

    // Hands over what belongs to the task; the traffic pool is registered separately, by
    // escortTraffic.
    gm.Task1_Data = {cruiser.car, &president, &embassy};
    escortTraffic(rig);
    startCut(rig, root, start);
    endCut(rig, root, arrival);
}

}  // namespace game::gameplay::drive
