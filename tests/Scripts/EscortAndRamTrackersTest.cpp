// The escort's tracker and stop zone, and the ram trackers of the kidnapper's and the thieves' cars, in the cut-down
// game scene with the task flow's screens around them.
#include <string>

#include "DayZonesFixture.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/ui/Image.h"
#include "Kits/car/CarAIDriver.h"
#include "Scripts/missions/RamTracker.h"
#include "Scripts/missions/StoppingDistance_T1.h"
#include "Scripts/missions/Task1_Tracker.h"
#if __has_include("Scripts/missions/Task4_Trigger.h")
#include "Scripts/missions/Task4_Trigger.h"
#endif

namespace {

// Adds the task flow's screens to the zone scene, with the two cars that the trackers compare. The
// screens start hidden, so finding one on means that the flow has shown it. The derived fixtures
// must run this SetUp first, since they use `gm`, `car` and `escort`.
struct DriveTasks : ZoneScene {
    eng::Object* car = nullptr;     // the player's task car, where the trackers sit
    eng::Object* escort = nullptr;  // the escorted or the criminal car

    void SetUp() override {
        ZoneScene::SetUp();
#if __has_include("Scripts/missions/Task4_Trigger.h")
        // Added only when the player lacks one, so there is never a second. The include guard lets
        // these tests build where the header does not exist.
        if (!gm->MainPlayer->get<Task4_Trigger>()) gm->MainPlayer->add<Task4_Trigger>();
#endif
        gm->FailTask_Panel = obj("FailTask_Panel", false);
        gm->SkipEndT_BT = obj("SkipEndT_BT", false);
        gm->TAsk2Pt2 = obj("TAsk2Pt2", false);
        for (size_t i = 0; i < 6; ++i) {
            gm->TaskCut_End[i] = obj("TaskCut_End" + std::to_string(i), false);
            gm->TaskEndCut_Delay[i] = 10;
        }
        car = &obj("TaskCar");
        escort = &obj("Escorted");
    }

    // Only the escorted car is moved, along one axis, while the task car stays where it was
    // created; `z` therefore serves as the gap between them.
    void place(eng::Object& o, float z) { o.transform().setPosition({0, 0, z}); }
    bool failed() const { return on(gm->FailTask_Panel); }
    // Tasks count from 1 and the array from 0, so ended(5) reads entry 4. `task` must lie between
    // 1 and 6.
    bool ended(int task) const { return on(gm->TaskCut_End[size_t(task - 1)]); }
};

struct Escort : DriveTasks {
    Task1_Tracker* tracker = nullptr;
    eng::CarAIDriver* driver = nullptr;
    eng::Rigidbody* body = nullptr;

    void SetUp() override {
        DriveTasks::SetUp();
        gm->CurrentTask = 1;
        escort->tag = "President_Car";
        body = &escort->add<eng::Rigidbody>();
        driver = &escort->add<eng::CarAIDriver>();
        auto& t = car->add<Task1_Tracker>();
        t.GM = gm;
        t.AIScript = driver;
        t.RB = body;
        t.Closure = obj("Closure").add<eng::Image>();
        t.Closure_Parent = obj("Closure_Parent", false);
        t.WarningPanel = obj("WarningPanel", false);
        t.target = escort;
        t.DistanceCalculator = obj("DistanceCalculator").add<eng::Label>();
        t.cam = obj("TaskCam", false);
        tracker = &t;
        // Makes the car the task's only object, which is why a failed escort is expected to hide
        // it.
        gm->Task1_Data = {car};
        // A short gap before the first frame, so that tracking begins without a warning or a
        // failure.
        place(*escort, 10);
        frames(1);
    }
    // The gap becomes `d` metres and one frame passes.
    void gap(float d) {
        place(*escort, d);
        frames(1);
    }
};

TEST_F(Escort, TheGaugeAndWarningFollowTheGapBelow120MetresAndHoldAbove) {
    EXPECT_TRUE(on(tracker->Closure_Parent));
    EXPECT_TRUE(on(tracker->cam));
    struct Case {
        float d;
        bool warning;
        float fill;
        const char* label;
    };
    // 80 m keeps the state it had, either way; from 120 m to 170 m nothing changes.
    const Case cases[] = {
        {50, false, 0.45f, "50 m"},      {80, false, 0.72f, "80 m"},    {80.5f, true, 0.7245f, "80 m"},
        {80, true, 0.72f, "80 m"},       {119.9f, true, 1, "119 m"},    {150, true, 1, "119 m"},
        {79.2f, false, 0.7128f, "79 m"}, {165, false, 0.7128f, "79 m"}, {170, false, 0.7128f, "79 m"}};
    // The rows run in order without a reset, because several expect what the row before left
    // behind: 150 m still shows the full gauge and "119 m" from 119.9 m.
    for (const Case& c : cases) {
        gap(c.d);
        SCOPED_TRACE(c.d);
        EXPECT_EQ(on(tracker->WarningPanel), c.warning);
        // The fill is 0.009 per metre, capped at 1: 50 m gives 0.45 and 80.5 m gives 0.7245, while
        // 119.9 m would give 1.079 and shows 1.
        EXPECT_NEAR(tracker->Closure->fillAmount, c.fill, 1e-4f);
        // Metres are cut, not rounded: 80.5 reads "80 m" and 119.9 reads "119 m".
        EXPECT_EQ(tracker->DistanceCalculator->text, c.label);
    }
    EXPECT_FALSE(failed());
    EXPECT_TRUE(driver->enabled());
    EXPECT_FALSE(body->isKinematic);
}

TEST_F(Escort, FallingBeyond170MetresFailsOnceAndStopsTheEscortedCar) {
    // Exactly 170 m is still allowed; the failure needs a gap beyond it, here 170.1 m.
    gap(170);
    EXPECT_FALSE(failed());
    gap(170.1f);
    EXPECT_TRUE(failed());
    EXPECT_FALSE(driver->enabled());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(tracker->Tracking_ID);
    // Hidden by hand so that a second failure would show up as the panel coming back. Neither a
    // wider gap nor a return to 40 m may bring it back.
    gm->FailTask_Panel->setActive(false);
    gap(200);
    gap(40);
    EXPECT_FALSE(failed());
    EXPECT_NE(tracker->DistanceCalculator->text, "40 m");  // nothing is watched any more
    // The task's objects are looked at only after a short wait, as their removal need not happen
    // in the frame of the failure.
    seconds(0.2);
    EXPECT_FALSE(on(car));  // the failure took the task's objects away
    EXPECT_FALSE(on(tracker->Closure_Parent));
}

TEST_F(Escort, TheStopZoneEndsTheEscortOnceForTheEscortedCarOnly) {
    eng::Object& stop = obj("StopZone");
    auto& zone = stop.add<StoppingDistance_T1>();
    zone.GM = gm;
    zone.AIScript = driver;
    zone.RB = body;
    world.sendTriggerEnter(stop, visitor("Player"));
    EXPECT_FALSE(ended(1));
    // The collider sits on the object tagged "President_Car", the tag by which the zone tells the
    // escorted car from the player.
    eng::Collider& escorted = escort->add<eng::BoxCollider>();
    world.sendTriggerEnter(stop, escorted);
    EXPECT_TRUE(ended(1));
    EXPECT_FALSE(driver->enabled());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(key(keys::PresidentEscorted), 1);
    // Closed by hand so that a second entry of the same car would be noticed if it ended the task
    // again.
    gm->TaskCut_End[0]->setActive(false);
    world.sendTriggerEnter(stop, escorted);
    EXPECT_FALSE(ended(1));
}

// One fixture for both ram tasks: the concrete tracker type is added to the car, and the tests
// then work through the common RamTracker base. `CurrentTask` and the task's object list differ
// between them and are left to the derived fixtures.
template <class Tracker>
struct Ram : DriveTasks {
    RamTracker* tracker = nullptr;
    eng::Collider* criminal = nullptr;

    void SetUp() override {
        DriveTasks::SetUp();
        escort->tag = "CriminalCar";
        criminal = &escort->add<eng::BoxCollider>();
        auto& t = car->add<Tracker>();
        t.GM = gm;
        // Armed from the start, so that the first contact counts. The test of early contacts turns
        // this off itself.
        t.canCollide = true;
        t.DamageBar = obj("DamageBar").template add<eng::Image>();
        t.Damage_Parent = obj("Damage_Parent", false);
        t.WarningPanel = obj("WarningPanel", false);
        t.target = escort;
        t.DistanceCalculator = obj("DistanceCalculator").template add<eng::Label>();
        t.timerText = obj("timerText").template add<eng::Label>();
        t.Fire = obj("Fire", false);
        t.Smoke = obj("Smoke", false);
        tracker = &t;
        place(*escort, 42.6f);
        frames(1);
    }
    void enter() { world.sendTriggerEnter(*car, *criminal); }
    void leave() { world.sendTriggerExit(*car, *criminal); }
    // One complete contact. The exit at the end matters, because a new entry counts as another ram
    // only after the car has let go.
    void ram() {
        enter();
        frames(3);
        leave();
    }
    float damage() const { return tracker->DamageBar->fillAmount; }
};

struct KidnapperRam : Ram<Task2_Tracker> {
    void SetUp() override {
        // Must come first, since it creates `gm` and `car`, which the next statements use.
        Ram::SetUp();
        gm->CurrentTask = 2;
        gm->Task2_Data = {car};
    }
};

struct ThievesRam : Ram<Task5_Tracker> {
    void SetUp() override {
        Ram::SetUp();
        gm->CurrentTask = 5;
        gm->Task5_Data = {car};
    }
};

TEST_F(ThievesRam, EachSeparateContactIsOneRamAndHeldOrEarlyContactsAreNot) {
    EXPECT_TRUE(on(tracker->Damage_Parent));
    // The escorted car stands at 42.6 m, and the label drops the fraction.
    EXPECT_EQ(tracker->DistanceCalculator->text, "42 m");
    // An entry while this is off adds no damage, but the exit arms the tracker again, so the next
    // entry is the first that counts.
    tracker->canCollide = false;  // a contact under way when the tracking begins
    enter();
    EXPECT_EQ(damage(), 0);
    leave();
    enter();
    frames(30);
    // After thirty frames of holding and a second collider with the same tag, the damage is still
    // one ram's worth, 0.25.
    world.sendTriggerEnter(*car, visitor("CriminalCar"));  // another of its colliders, while still touching
    EXPECT_EQ(damage(), 0.25f);
    leave();
    // Another tag neither adds damage nor stops the next real ram from counting, which takes the
    // bar from 0.25 to 0.5.
    world.sendTriggerEnter(*car, visitor("Traffic"));
    world.sendTriggerExit(*car, visitor("Traffic"));
    EXPECT_EQ(damage(), 0.25f);
    ram();
    EXPECT_EQ(damage(), 0.5f);
    EXPECT_FALSE(on(tracker->Smoke));
}

TEST_F(ThievesRam, TheThirdRamSmokesAndTheFourthBurnsAndWinsTheTask) {
    // Each ram adds a quarter, so three make 0.75, which brings the smoke, and the fourth reaches
    // 1, which brings the fire and the end of the task.
    ram(), ram(), ram();
    EXPECT_TRUE(on(tracker->Smoke));
    EXPECT_FALSE(on(tracker->Fire));
    EXPECT_FALSE(ended(5));
    ram();
    EXPECT_EQ(damage(), 1);
    EXPECT_TRUE(on(tracker->Fire));
    EXPECT_TRUE(ended(5));
    EXPECT_FALSE(on(car));  // the won task's objects hide, and the tracker's panels with them
    EXPECT_FALSE(on(tracker->Damage_Parent));
    EXPECT_FALSE(failed());
}

TEST_F(KidnapperRam, TheFourthRamStartsTheKidnapperSceneInsteadOfTheEnd) {
    for (int i = 0; i < 3; ++i) ram();
    EXPECT_FALSE(on(gm->TAsk2Pt2));
    // The fire comes as in the thieves' task, but the win leads to the second part, so the ending
    // scene for task 2 must stay hidden.
    ram();
    EXPECT_TRUE(on(tracker->Fire));
    EXPECT_TRUE(on(gm->TAsk2Pt2));
    EXPECT_FALSE(ended(2));
}

TEST_F(KidnapperRam, TheTimerReadsWholeMinutesAndSeconds) {
    tracker->Tracking_ID = false;  // the clock held, so each frame shows the time as set
    // The fraction is dropped before the split into minutes and seconds: 119.99 reads "1:59", not
    // "2:00", and 0.3 already reads "0:00". Seconds below ten are padded, so 61 reads "1:01".
    const std::pair<float, const char*> cases[] = {{120, "2:00"},   {119.99f, "1:59"}, {61, "1:01"},
                                                   {59.7f, "0:59"}, {0.3f, "0:00"},    {0, "0:00"}};
    for (auto [t, shown] : cases) {
        tracker->timeRemaining = t;
        frames(1);
        EXPECT_EQ(tracker->timerText->text, shown) << t;
    }
}

TEST_F(KidnapperRam, RunningOutOfTimeFailsTheTaskOnce) {
    // The frame run during setup has already taken a little off the clock, which puts it just
    // below two minutes.
    EXPECT_EQ(tracker->timerText->text, "1:59");
    // Shortened to one second; the checks at 0.9 s and 1.1 s then bracket the moment the time runs
    // out.
    tracker->timeRemaining = 1;
    seconds(0.9);
    EXPECT_FALSE(failed());
    seconds(0.2);
    EXPECT_TRUE(failed());
    // The clock stops at exactly zero even though the last frame may overshoot it, so the label
    // cannot show a negative time.
    EXPECT_EQ(tracker->timeRemaining, 0);
    EXPECT_EQ(tracker->timerText->text, "0:00");
    gm->FailTask_Panel->setActive(false);
    // Called directly, so that the tracker runs again whether or not its object is still active.
    // With the panel hidden by hand, a second failure would show it again.
    tracker->update();
    tracker->update();
    EXPECT_FALSE(failed());
}

}  // namespace
