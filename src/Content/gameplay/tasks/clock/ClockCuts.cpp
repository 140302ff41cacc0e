// The cut scenes of the run against the clock and the speed camera: each task's briefing over the car that waits for
// the officer and the way it has to go, its end where the drive ended, and the short scene after each photo.
#include <iterator>

#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/gameplay/tasks/clock/Clock.h"
#include "Content/models/People.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Timeline.h"
#include "Engine/scene/World.h"

namespace game::gameplay::clock {

using namespace eng;
using intro::Stage;
using vehicles::Civilian;

namespace {

constexpr float kPavement = city::kKerbHeight;
// The officer waits on the pavement beside the car's door.
constexpr Vec3 kBeside{0, kPavement, -3.2f};

// A cut scene under `parent`, off, with its own camera; the free-roam HUD is away while it plays.
Stage stage(Rig& rig, Object& parent, const char* name, float length) {
    Stage s = intro::newStage(rig.w, *rig.city, name, length, &parent);
    s.root.add<chase::HideWhileOn>().hide.push_back(rig.GameUI);
    showCaptions(rig, s.cut);
    return s;
}

// The car at `at` heading east with its lights on, and the officer beside it talking into his radio.
void briefing(Stage& s, Object& set, int car, Vec3 at, float start, float end) {
    Object& model = *vehicles::policeModel(s.w, car, at, 90, &set);
    s.blink(model, start, end);
    Object& cop = s.place(people::officer(s.w), set, at + kBeside + Vec3(0.6f, 0, 0), 200);
    s.act(cop, "Talk", start + 0.3f);
    const Vec3 head = at + kBeside + Vec3(0.6f, 1.55f, 0);
    s.shot(start, end,
           {{0, head + Vec3(5.5f, 0.6f, -4.5f), head + Vec3(-1, -0.4f, 1)},
            {end - start, head + Vec3(2.8f, 0.2f, -3.4f), head + Vec3(-0.5f, -0.2f, 0.8f)}});
}

}  // namespace

Object& runStartCut(Rig& rig, Object& parent, float& length) {
    length = 12;
    Stage s = stage(rig, parent, "Task3Opening", length);
    Object& first = s.set("Task3Cut_Radio", 0, 6);
    briefing(s, first, kCoupeCar, kRunStart, 0, 6);
    s.say("ClockRadio", 0.4f);
    s.cut.caption("Radio: The lab needs this evidence across town before it spoils. Every second counts!", 0.3f, 5.8f);

    // Up over the station and away north-east, the way the green line goes.
    Object& second = s.set("Task3Cut_Way", 6, 12);
    vehicles::policeModel(s.w, kCoupeCar, kRunStart, 90, &second);
    s.shot(
        6, 12,
        {{0, kRunStart + Vec3(-14, 9, -16), kRunStart + Vec3(20, 0, 10)}, {6, kRunStart + Vec3(10, 55, -40), kRunEnd}});
    s.say("ClockOfficer", 6.4f);
    s.cut.caption("Follow the green line to the flag before the clock runs out.", 6.3f, 11.8f);
    return s.root;
}

Object& runEndCut(Rig& rig, Object& parent, float& length) {
    length = 8;
    Stage s = stage(rig, parent, "Task3Ending", length);
    Object& set = s.set("Task3Cut_Lab", 0, length);
    // The car pulled up before the two of them on the pavement; the camera stands in the street, looking back at
    // them from the east, clear of the pavement's trees.
    const Vec3 car = kRunEnd + Vec3(6, 0, 0);
    vehicles::policeModel(s.w, kCoupeCar, car, 90, &set);
    const Vec3 at = kRunEnd + Vec3(14, kPavement, -3.6f);
    Object& lab = s.place(people::walker(s.w, 2), set, at, -30);
    s.act(lab, "Wave", 0.3f);
    s.act(lab, "Talk", 3.2f);
    Object& cop = s.place(people::officer(s.w), set, at + Vec3(-2, 0, 0.2f), 80);
    s.act(cop, "Talk", 4.5f);
    const Vec3 look = at + Vec3(-1, 1.3f, 0);
    s.shot(0, length, {{0, look + Vec3(5, 0.6f, 6.5f), look}, {length, look + Vec3(2, 0.3f, 5.5f), look}});
    s.say("ClockLab", 0.6f);
    s.cut.caption("Lab: Just in time, officer! That was some driving.", 0.5f, length - 0.3f);
    return s.root;
}

Object& cameraStartCut(Rig& rig, Object& parent, float& length) {
    length = 12;
    Stage s = stage(rig, parent, "Task6Opening", length);
    // The camera on its pole, and the speeders racing past it.
    Object& road = s.set("Task6Cut_Road", 0, 6);
    const float lane = -city::kLaneWidth * 1.5f;
    Object& racer = vehicles::civilianModel(s.w, Civilian::Sedan, 0, {100, 0, lane}, 90, &road);
    s.cut.move(racer, Stage::straight({150, 0, lane}, {290, 0, lane}, 90, 1, 5));
    Object& second = vehicles::civilianModel(s.w, Civilian::Hatchback, 4, {90, 0, lane + 3.5f}, 90, &road);
    s.cut.move(second, Stage::straight({140, 0, lane + 3.5f}, {280, 0, lane + 3.5f}, 90, 2, 6));
    const Vec3 pole = city::kSpeedCamera + Vec3(0, 4.6f, 0);
    s.shot(0, 6, {{0, pole + Vec3(-22, -2.5f, -9), pole}, {6, pole + Vec3(-12, -2.8f, -8), pole + Vec3(-6, -3, 2)}});
    s.say("CameraRadio", 0.4f);
    s.cut.caption("Radio: Speeders are racing down the eastern avenue again. The speed camera needs an officer.", 0.3f,
                  5.8f);

    Object& start = s.set("Task6Cut_Car", 6, 12);
    briefing(s, start, kElectricCar, kCameraStart, 6, 12);
    s.say("CameraOfficer", 6.4f);
    s.cut.caption("Reach the speed camera before the time is up, then photograph three speeders.", 6.3f, 11.8f);
    return s.root;
}

Object& cameraEndCut(Rig& rig, Object& parent, float& length) {
    length = 8;
    Stage s = stage(rig, parent, "Task6Ending", length);
    Object& set = s.set("Task6Cut_Done", 0, length);
    Object& car = *vehicles::policeModel(s.w, kElectricCar, kCameraParking + Vec3(0, -kPavement, 0), 90, &set);
    s.blink(car, 0, length);
    const Vec3 at = kCameraParking + Vec3(-4.5f, 0, -0.6f);
    const Vec3 head = at + Vec3(0, 1.55f, 0);
    // From the street east of the pole: the officer before it, the car at his side.
    const Vec3 eye = head + Vec3(8, 1.4f, 5);
    Object& cop = s.place(people::officer(s.w), set, at, intro::yawTowards(at, eye));
    s.act(cop, "Talk", 0.5f);
    s.shot(0, length,
           {{0, eye, head + Vec3(0, -0.2f, 0)}, {length, head + Vec3(6, 3, 6), city::kSpeedCamera + Vec3(0, 4, 0)}});
    s.say("CameraDone", 0.6f);
    s.cut.caption("You: Three speeders on camera. Their fines are in the post!", 0.5f, length - 0.3f);
    return s.root;
}

Object& photoCut(Rig& rig, Object& parent) {
    constexpr float kLength = 5;
    Stage s = stage(rig, parent, "SpeedCut", kLength);
    // The photographed models, one shown by the tracker for each photo.
    const struct {
        const char* name;
        Civilian kind;
        int paint;
    } models[] = {{"Turismo", Civilian::Sedan, 0},
                  {"SUV", Civilian::Van, 2},
                  {"Etron", Civilian::Hatchback, 4},
                  {"Jeep", Civilian::Taxi, 0},
                  {"Bus", Civilian::Bus, 0}};
    for (const auto& m : models) {
        Object& o = vehicles::civilianModel(s.w, m.kind, m.paint, kPhotoSpot, 90, &s.root);
        o.name = m.name;
        o.setActive(false);
    }
    const Vec3 look = kPhotoSpot + Vec3(0, 1, 0);
    s.shot(0, kLength, {{0, look + Vec3(10, 1.6f, 5), look}, {kLength, look + Vec3(6.5f, 0.6f, 4), look}});
    s.cut.caption("Snap! Caught speeding. The photo goes to the station.", 0.2f, kLength - 0.2f);
    return s.root;
}

}  // namespace game::gameplay::clock
