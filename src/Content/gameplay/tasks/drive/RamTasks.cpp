// Tasks 2 and 5: a criminal car flees round a loop of streets, and the player rams it four times before his time is
// up. Task 2's car carries a kidnapped woman through the west of town; task 5's van carries jewel thieves round the
// blocks south-east of the park. Each opens on the crime and, for task 5, ends on the thieves giving up.
#include <cmath>
#include <iterator>

#include "Content/gameplay/tasks/drive/Drive.h"
#include "Content/models/People.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Kits/car/CarAIDriver.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/RamTracker.h"

namespace game::gameplay::drive {

using namespace eng;
using intro::Stage;

namespace {

// A ram task: where its car flees, how it looks, and how long the player has.
struct RamTask {
    int task;
    const char* name;
    vehicles::Civilian kind;
    int paint;
    float cruise;
    float seconds;
    Vec3 corners[4];  // the middles of the loop's four streets, in driving order
    const char* objective;
    int policeCar;
};

// The loops run round one block each, by the middles of its streets (never a junction, where the way on is
// unclear): task 2 in the west, x from -240 to -120 and z from 0 to 120; task 5 south-east of the park, x from 120
// to 240 and z from -240 to -120.
constexpr RamTask kKidnapper{2,
                             "Task2",
                             vehicles::Civilian::Sedan,
                             2,
                             13,
                             120,
                             {{-240, 0, 60}, {-180, 0, 0}, {-120, 0, 60}, {-180, 0, 120}},
                             "Ram the kidnapper's car",
                             1};
constexpr RamTask kThieves{5,
                           "Task5",
                           vehicles::Civilian::Van,
                           3,
                           12,
                           120,
                           {{120, 0, -180}, {180, 0, -240}, {240, 0, -180}, {180, 0, -120}},
                           "Ram the thieves' van",
                           6};
constexpr float kBehind = 30;  // the player's start behind the fleeing car
constexpr float kStartCut = 12, kThievesEnd = 8;

using Pose = RoutePose;

// Task 2's crime: the kidnapper bundles the woman into the car at the kerb and it pulls away.
void kidnapping(Stage& s, const RamTask& t, Pose car) {
    Object& set = s.set("Task2StartSet", 0, kStartCut);
    Object& getaway = vehicles::civilianModel(s.w, t.kind, t.paint, car.at, car.yaw, &set);
    s.cut.move(getaway, Stage::straight(car.at, car.at + car.ahead() * 40.f, car.yaw, 8.5f, kStartCut));
    s.roll(getaway, 8.5f, kStartCut, 40);
    const Vec3 kerb = car.at - car.right() * 4.6f + Vec3(0, intro::kPavement, 0);
    const Vec3 door = car.at - car.right() * 1.5f;
    Object& woman = s.place(people::walker(s.w, 2), set, kerb + car.ahead() * 1.2f, 90 + car.yaw);
    Object& kidnapper = s.place(people::gangster(s.w, 1), set, kerb - car.ahead() * 2.5f, car.yaw);
    s.act(woman, "Scared", 0.2f);
    s.act(kidnapper, "Threat", 0.2f);
    s.cut.move(woman, Stage::straight(kerb + car.ahead() * 1.2f, door, intro::yawTowards(kerb, door), 3.5f, 6));
    s.cut.move(kidnapper, Stage::straight(kerb - car.ahead() * 2.5f, door - car.ahead() * 1.2f,
                                          intro::yawTowards(kerb, door), 3.2f, 6));
    s.act(woman, "Walk", 3.5f, 0);
    s.act(kidnapper, "Walk", 3.2f, 0);
    s.cut.activate(woman, 0, 6.5f);
    s.cut.activate(kidnapper, 0, 6.5f);
    const Vec3 look = door + Vec3(0, 1.2f, 0);
    s.shot(0, 7,
           {{0, look + car.ahead() * 9.f + car.right() * 5.f + Vec3(0, 1, 0), look},
            {7, look + car.ahead() * 7.f + car.right() * 3.5f + Vec3(0, 0.6f, 0), look}});
    s.shot(
        7, kStartCut,
        {{0, car.at - car.ahead() * 12.f + car.right() * 4.f + Vec3(0, 3, 0), car.at},
         {kStartCut - 7, car.at - car.ahead() * 6.f + car.right() * 5.f + Vec3(0, 5, 0), car.at + car.ahead() * 40.f}});
    s.say("KidnapHostage", 0.8f);
    s.say("KidnapRadio", 7.2f);
    s.cut.caption("Woman: Help! Somebody help me!", 0.5f, 3.4f);
    s.cut.caption("A woman is pushed into a car, which speeds away.", 3.5f, 6.9f);
    s.cut.caption("Radio: Ram the car four times to stop it, before it gets away!", 7.1f, kStartCut - 0.2f);
}

// Task 5's crime: the thieves run from the shop with their bags and jump into the van.
void robbery(Stage& s, const RamTask& t, Pose car) {
    Object& set = s.set("Task5StartSet", 0, kStartCut);
    Object& van = vehicles::civilianModel(s.w, t.kind, t.paint, car.at, car.yaw, &set);
    s.cut.move(van, Stage::straight(car.at, car.at + car.ahead() * 40.f, car.yaw, 8, kStartCut));
    s.roll(van, 8, kStartCut, 40);
    const Vec3 shop = car.at - car.right() * 6.5f + Vec3(0, intro::kPavement, 0);
    const Vec3 door = car.at - car.right() * 1.6f;
    for (int i = 0; i < 2; ++i) {
        const Vec3 from = shop + car.ahead() * (1.5f * float(i));
        Object& thief = s.place(people::gangster(s.w, 2 + i), set, from, intro::yawTowards(from, door));
        s.cut.move(thief, Stage::straight(from, door + car.ahead() * (1.2f * float(i) - 1),
                                          intro::yawTowards(from, door), 1 + 0.4f * float(i), 4.5f));
        s.act(thief, "Run", 1 + 0.4f * float(i), 0);
        s.act(thief, "Idle", 4.5f);
        s.cut.activate(thief, 0, 5.5f);
    }
    Object& boss = s.place(people::gangster(s.w, 3), set, door - car.ahead() * 2.2f, car.yaw - 60);
    s.act(boss, "Taunt", 0.3f);
    s.cut.activate(boss, 0, 5.5f);
    const Vec3 look = door + Vec3(0, 1.1f, 0);
    s.shot(0, 6,
           {{0, look + car.ahead() * 10.f + car.right() * 4.f, look},
            {6, look + car.ahead() * 8.f + car.right() * 3.f + Vec3(0, 1.5f, 0), look}});
    s.shot(
        6, kStartCut,
        {{0, car.at - car.ahead() * 10.f + car.right() * 3.f + Vec3(0, 2, 0), car.at},
         {kStartCut - 6, car.at - car.ahead() * 5.f + car.right() * 4.f + Vec3(0, 6, 0), car.at + car.ahead() * 40.f}});
    s.say("ThievesBoss", 1.2f);
    s.say("ThievesRadio", 6.3f);
    s.cut.caption("Boss: Go, go, go! Drive!", 0.8f, 5.8f);
    s.cut.caption("Radio: Jewel thieves in a van! Ram it four times to stop it, before it gets away!", 6.1f,
                  kStartCut - 0.2f);
}

// The van stopped and smoking, the thieves kneeling beside it with the officer over them.
void thievesCaught(Rig& rig, Object& root, const RamTask& t, Pose car) {
    Stage s = cutStage(rig, root, "Task5EndCut", kThievesEnd);
    Object& set = s.set("Task5EndSet", 0, kThievesEnd);
    Object& van = vehicles::civilianModel(s.w, t.kind, t.paint, car.at, car.yaw + 20, &set);
    smoke(s.w, van).setActive(true);
    Object& cruiser =
        *vehicles::policeModel(s.w, t.policeCar, car.at - car.ahead() * 8.f + car.right() * 2.f, car.yaw - 25, &set);
    s.blink(cruiser, 0, kThievesEnd);
    const Vec3 side = car.at - car.right() * 3.2f;
    for (int i = 0; i < 2; ++i) {
        Object& thief =
            s.place(people::gangster(s.w, 2 + i), set, side + car.ahead() * (1.4f * float(i) - 0.7f), car.yaw + 90);
        s.act(thief, "Scared", 0, 0);
        s.act(thief, "Kneel", 1.5f + 0.3f * float(i));
    }
    Object& officer = s.place(people::officer(s.w), set, side - car.right() * 3.5f, car.yaw - 90);
    people::pistol(s.w, officer);
    s.act(officer, "Aim", 0, 0);
    const Vec3 look = side + Vec3(0, 1, 0);
    s.shot(0, kThievesEnd,
           {{0, look + car.ahead() * 7.f - car.right() * 2.f + Vec3(0, 1, 0), look},
            {kThievesEnd, look + car.ahead() * 5.f - car.right() * 4.f + Vec3(0, 2.5f, 0), look}});
    s.say("ThievesGiveUp", 1.6f);
    s.cut.caption("Thief: Okay, okay! We give up!", 1.4f, 4.4f);
    s.cut.caption("The jewels go back to the shop. Well done, officer!", 4.5f, kThievesEnd - 0.2f);
    showCaptions(rig, s.cut);
    rig.GM->TaskCut_End[size_t(t.task - 1)] = &s.root;
    rig.GM->TaskEndCut_Delay[size_t(t.task - 1)] = kThievesEnd;
}

template <class Tracker>
Pose buildRamTask(Rig& rig, Object& root, Object& canvas, const RamTask& t, RefList<Object>& data,
                  void (*crime)(Stage&, const RamTask&, Pose)) {
    World& w = rig.w;
    const std::vector<Vec3> loop = streetLoop(rig, {std::begin(t.corners), std::end(t.corners)}, true);
    const size_t ahead = pointAlong(loop, kBehind);
    const Pose start = routePose(loop, ahead), behind = routePose(loop, 0);

    Object& criminal = drivenCar(rig, std::string(t.name) + "_CriminalCar", "CriminalCar", t.kind, t.paint, loop, ahead,
                                 true, t.cruise, kCriminalRed, "warning", root);
    criminal.setActive(false);
    Object& smoking = smoke(w, criminal);
    Object& burning = fire(w, criminal);

    TaskCar player = taskCar(rig, t.policeCar, std::string(t.name) + "_Car", behind.at, behind.yaw, root);
    player.car->setActive(false);
    TrackerHud hud =
        trackerHud(rig, canvas, std::string(t.name) + "_Hud", t.objective, "car_crash", kCriminalRed, true, "");
    auto& ram = player.car->add<Tracker>();
    ram.GM = rig.GM;
    ram.totalTime = t.seconds;
    ram.canCollide = true;
    ram.DamageBar = hud.bar;
    ram.Damage_Parent = hud.panel;
    ram.target = &criminal;
    ram.DistanceCalculator = hud.metres;
    ram.timerText = hud.clock;
    ram.Fire = &burning;
    ram.Smoke = &smoking;
    data = {player.car, &criminal};

    Stage s = cutStage(rig, root, std::string(t.name) + "StartCut", kStartCut);
    crime(s, t, start);
    showCaptions(rig, s.cut);
    rig.GM->TaskCut_Start[size_t(t.task - 1)] = &s.root;
    rig.GM->TaskStartCut_Delay[size_t(t.task - 1)] = kStartCut;
    return start;
}

}  // namespace

void buildKidnapperChase(Rig& rig, Object& root, Object& canvas) {
    buildRamTask<Task2_Tracker>(rig, root, canvas, kKidnapper, rig.GM->Task2_Data, kidnapping);
}

void buildThievesChase(Rig& rig, Object& root, Object& canvas) {
    const Pose start = buildRamTask<Task5_Tracker>(rig, root, canvas, kThieves, rig.GM->Task5_Data, robbery);
    // The end is staged further along the loop's first street, clear of the junction's lights.
    thievesCaught(rig, root, kThieves, {start.at + start.ahead() * 25.f, start.yaw});
}

}  // namespace game::gameplay::drive
