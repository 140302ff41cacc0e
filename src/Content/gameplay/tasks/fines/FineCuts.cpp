// The fine task's cut scenes: the questioning of each driver (32 s: the officer walks up, asks for the car and the
// passport, and hears the answer, while the camera shows the car and what stands around it), the task's start over
// the street of shops, and its end.
#include <string>

#include "Content/gameplay/Rig.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/gameplay/tasks/fines/Fines.h"
#include "Content/models/People.h"
#include "Engine/animation/Timeline.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::fines {

using namespace eng;
using intro::cutCamera;
using intro::Stage;
using intro::yawTowards;

namespace {

constexpr float kQuestioning = 32;
constexpr float kStartCut = 12, kEndCut = 8;

// What each driver is asked and answers, car - 1, with the clips of the speech table.
struct Talk {
    const char* greeting;  // the driver's first words
    const char* passport;  // his answer to the passport
    const char* closing;   // the officer's last words
};
constexpr Talk kTalks[3] = {
    {"Morning, officer. I only stopped to grab a coffee, I will be gone in a minute.", "Sure, here is my passport.",
     "Thank you. Wait here, please."},
    {"Good morning. I live just up the street, I park here every day.", "Of course. Here you are.",
     "Everything is in order. Thank you."},
    {"Yeah, it is mine. Is there a problem?", "My passport? I... I do not have it with me. I left it at home.",
     "I see. Wait here, please."},
};

Vec3 eye(Vec3 at, float up) { return at + Vec3(0, up, 0); }

Object& questioning(Rig& rig, int car) {
    World& w = rig.w;
    const std::string name(kCars[size_t(car)].name);
    Stage s = intro::newStage(w, *rig.city, "Task4Cut_" + name, kQuestioning);
    Object& root = s.root;
    Timeline& cut = s.cut;

    const Vec3 carPos = carAt(car);
    Object& model = carModel(w, car, root);
    model.transform().setPositionAndRotation(carPos, fromEuler({0, 90, 0}));
    const Vec3 driverPos = driverAt(car);
    Object& driver = s.place(people::walker(w, kCars[size_t(car)].driver), root, driverPos, -90);
    const Vec3 stop = driverPos + Vec3(-1.6f, 0, 0);
    const Vec3 from = stop + Vec3(-7, 0, 0.3f);
    Object& officer = s.place(people::officer(w), root, from, 90);
    s.act(officer, "Walk", 0, 0);
    cut.move(officer, Stage::straight(from, stop, 90, 0, 5));
    s.act(officer, "Idle", 5);
    s.act(driver, "Idle", 0, 0);

    const std::string clip = "Fine" + std::to_string(car + 1);
    const Talk& talk = kTalks[car];
    // 0-8: the officer walks up to the car and its driver.
    s.shot(0, 8,
           {{0, eye(carPos + Vec3(-9, 0, -5.5f), 2.6f), eye(carPos, 0.9f)},
            {8, eye(carPos + Vec3(-4.5f, 0, -4.8f), 2.0f), eye(driverPos, 1.2f)}});
    cut.caption("Officer: Good morning. Is this your car?", 5.2f, 8);
    s.act(officer, "Talk", 5.2f);
    s.say(clip + "Ask", 5.3f);
    // 8-16: the driver answers.
    s.act(officer, "Idle", 8);
    s.act(driver, "Talk", 8.4f);
    s.say(clip + "Greeting", 8.5f);
    s.shot(8, 16,
           {{0, eye(stop + Vec3(-0.6f, 0, 0.9f), 1.7f), eye(driverPos, 1.55f)},
            {8, eye(stop + Vec3(-0.3f, 0, 0.6f), 1.7f), eye(driverPos, 1.6f)}});
    cut.caption(name + " driver: " + talk.greeting, 8.4f, 15.8f);
    // 16-24: the officer asks for his passport, and the answer.
    s.act(driver, "Idle", 15.5f);
    s.act(officer, "Talk2", 16.2f);
    s.say(clip + "PassportAsk", 16.3f);
    s.shot(16, 20,
           {{0, eye(driverPos + Vec3(0.8f, 0, 1.0f), 1.7f), eye(stop, 1.55f)},
            {4, eye(driverPos + Vec3(0.6f, 0, 0.8f), 1.7f), eye(stop, 1.6f)}});
    cut.caption("Officer: May I see your passport, please?", 16.2f, 19.6f);
    s.act(officer, "Listen", 19.8f);
    s.act(driver, "Talk", 20.2f);
    s.say(clip + "Passport", 20.3f);
    s.shot(20, 25,
           {{0, eye(stop + Vec3(-0.9f, 0, 1.2f), 1.75f), eye(driverPos, 1.5f)},
            {5, eye(stop + Vec3(-0.5f, 0, 1.0f), 1.7f), eye(driverPos, 1.55f)}});
    cut.caption(name + " driver: " + talk.passport, 20.2f, 25);
    // 25-32: the car and what stands round it, and the officer's last words.
    s.act(driver, "Idle", 25);
    s.act(officer, "Talk", 26.2f);
    s.say(clip + "Closing", 26.3f);
    s.shot(25, 32,
           {{0, eye(carPos + Vec3(5.5f, 0, -4.5f), 2.2f), eye(carPos, 0.9f)},
            {7, eye(carPos + Vec3(0.5f, 0, -6.5f), 2.8f), eye(carPos + Vec3(-1.5f, 0, 1.0f), 1.2f)}});
    cut.caption(std::string("Officer: ") + talk.closing, 26.2f, 31.8f);
    s.act(officer, "Idle", 30);
    showCaptions(rig, cut);
    return root;
}

// The street of shops at morning, the three cars at the kerb, the sheriff's orders on the radio. The street's own
// cars only come once the task plays, so the cut scene stages its copies of them, their drivers and the sign.
Object& startCut(Rig& rig) {
    World& w = rig.w;
    Stage s = intro::newStage(w, *rig.city, "Task4StartCut", kStartCut);
    Object& root = s.root;
    Timeline& cut = s.cut;
    for (int car = 0; car < 3; ++car) {
        carModel(w, car, root).transform().setPositionAndRotation(carAt(car), fromEuler({0, 90, 0}));
        s.act(driver(w, car, root), "Idle", 0, 0);
    }
    noParkingSign(w, root);
    const Vec3 middle = carAt(1);
    // Down the street onto the row of cars, then along them from the sign's end, each driver waiting by his door.
    s.shot(0, 5,
           {{0, eye(middle + Vec3(-34, 0, -9), 9), eye(middle, 1)},
            {5, eye(middle + Vec3(-20, 0, -8), 5), eye(middle, 1)}});
    s.shot(5, kStartCut,
           {{0, eye(carAt(0) + Vec3(-7, 0, -5.5f), 2.6f), eye(carAt(0) + Vec3(-1, 0, 0.6f), 1.3f)},
            {kStartCut - 5, eye(carAt(2) + Vec3(-6, 0, -5.5f), 2.4f), eye(carAt(2) + Vec3(0, 0, 0.6f), 1.1f)}});
    s.say("FineStart", 0.5f);
    cut.caption("Sheriff: Shopkeepers on this street complain about the cars parked outside.", 0.4f, 5.8f);
    cut.caption("Sheriff: Check the three cars, and fine only what is really wrong.", 6.0f, 11.8f);
    showCaptions(rig, cut);
    return root;
}

Object& endCut(Rig& rig) {
    World& w = rig.w;
    Stage s = intro::newStage(w, *rig.city, "Task4EndCut", kEndCut);
    Object& root = s.root;
    Timeline& cut = s.cut;
    const Vec3 at = kStart + Vec3(6, 0, 0);
    Object& officer = s.place(people::officer(w), root, at, 180);
    s.act(officer, "Talk", 0.6f);
    s.act(officer, "Idle", 4.5f);
    s.say("FineEnd", 0.7f);
    s.shot(0, kEndCut,
           {{0, eye(at + Vec3(2.5f, 0, -4.5f), 1.9f), eye(at, 1.5f)},
            {kEndCut, eye(at + Vec3(4.5f, 0, -8), 3.2f), eye(at, 1.3f)}});
    cut.caption("Officer: All three reports are in, sheriff. The street is clear.", 0.6f, 7.8f);
    showCaptions(rig, cut);
    return root;
}

}  // namespace

void buildFineCuts(Rig& rig) {
    GameManager& gm = *rig.GM;
    for (int car = 0; car < 3; ++car) gm.Task4Cuts.push_back(&questioning(rig, car));
    gm.TaskCut_Start[3] = &startCut(rig);
    gm.TaskCut_End[3] = &endCut(rig);
    gm.TaskStartCut_Delay[3] = kStartCut;
    gm.TaskEndCut_Delay[3] = kEndCut;
}

}  // namespace game::gameplay::fines
