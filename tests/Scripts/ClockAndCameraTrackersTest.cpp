/*
 * Drives a driving task's countdown and the speed-camera task through simulated time and checks
 * what the player would see. ClockTasks wires a disabled GameManager to plain scene objects, and a
 * tracker under test reports its end or failure through that manager. SpeedCamera extends this
 * with the whole camera view, which opens once the tracker's trigger is entered. Tests advance
 * time with seconds() and frames(), placing checks just before and just after an expected change.
 * Since ended() and failed() clear what they read, the order of the checks matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Ads/LogCapture.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/Task3_Tracker.h"
#include "Scripts/missions/Task4_Trigger.h"
#include "Scripts/missions/Task6_Tracker.h"
#include "Scripts/missions/VehiclePicker.h"

namespace {

// A controller that never starts, with what the end and the failure of a driving task touch. The end shows
// `SkipEndT_BT` and the failure `FailTask_Panel`: hiding them again shows whether a tracker reports a second time.
struct ClockTasks : ::testing::Test, WorldFixture {
    LogCapture log;
    eng::Object* root = &world.create("Scene");
    GameManager* gm = &world.create("GameManager", root).add<GameManager>();

    // These objects start hidden, so ended() and failed() answer false until a tracker's report
    // shows something. The members declared further down, such as endPoint and timer, are already
    // built when this body runs.
    ClockTasks() {
        gm->setEnabled(false);
        for (auto* f : {&gm->Daynight_BT, &gm->AbortTask, &gm->CarController, &gm->SkipEndT_BT, &gm->Success_Screen,
                        &gm->FailTask_Panel})
            *f = &obj("Flow", false);
        for (auto& cut : gm->TaskCut_End) cut = &obj("EndCut", false);
        // Tests that wait for the end cut to finish must outlast these 3 seconds.
        gm->TaskEndCut_Delay.fill(3);
        gm->BG_Sound = obj("BG_Sound").add<eng::AudioSource>();
        gm->MainPlayer = &obj("MainPlayer");
        gm->MainPlayer->add<Task4_Trigger>();
        gm->VP = gm->MainPlayer->add<VehiclePicker>();
        gm->VP->setEnabled(false);  // only its traffic switch is used
        gm->Task3_Data.push_back(&obj("Task3Thing"));
        gm->Task6_Data.push_back(&obj("Task6Thing"));
        endPoint.tag = "Task3EndPoint";
    }
    // The body runs before the WorldFixture base is destroyed, so the world can still be asked.
    // The check therefore covers all tests built on this fixture.
    ~ClockTasks() override { EXPECT_EQ(world.hookErrors(), 0u); }

    eng::Object& obj(const std::string& name, bool on = true) {
        eng::Object& o = world.create(name, root);
        o.setActive(on);
        return o;
    }
    // Members are initialised in declaration order, and obj() parents to root, so these have to
    // stay below root.
    eng::Object& endPoint = obj("EndPoint");
    eng::BoxCollider& endCollider = endPoint.add<eng::BoxCollider>(eng::Vec3(4));
    eng::Object& kerb = obj("Kerb");
    eng::BoxCollider& kerbCollider = kerb.add<eng::BoxCollider>(eng::Vec3(4));
    eng::Label& timer = obj("Timer").add<eng::Label>("150");

    // Reads and resets in one go: a second call answers true only if something showed the button
    // again in between. That is how a repeated report is caught, and why a test must not call this
    // twice for the same report.
    bool ended() {
        const bool was = gm->SkipEndT_BT->activeSelf();
        gm->SkipEndT_BT->setActive(false);
        return was;
    }
    bool failed() {
        const bool was = gm->FailTask_Panel->activeSelf();
        gm->FailTask_Panel->setActive(false);
        return was;
    }
};

// Runs the clock once with a step of 0 in its own small world, so the text comes from timeLeft
// exactly as given. The string is copied out before that world goes away.
std::string shown(float timeLeft) {
    bool armed = false;
    WorldFixture scene;
    TaskClockHud hud;
    hud.timerText = scene.world.create("Timer").add<eng::Label>();
    runTaskClock(timeLeft, armed, hud, 0);
    return hud.timerText->text;
}

}  // namespace

TEST(TaskClock, ShowsWholeSecondsWithHalvesToEven) {
    // The .5 values are exact in a float, so they are true ties and separate this rule from
    // rounding up: 28.5 gives 28 and 2.5 gives 2, while 29.5 gives 30.
    const struct {
        float left;
        const char* text;
    } cases[] = {{150, "150"}, {149.6f, "150"}, {29.4f, "29"}, {28.5f, "28"}, {29.5f, "30"},
                 {2.5f, "2"},  {0.5f, "0"},     {0.3f, "0"},   {0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(shown(c.left), c.text) << c.left;
}

TEST_F(ClockTasks, TheWarningComesOnceBelowThirtySecondsAndOnlyWhenArmed) {
    for (bool armed : {true, false}) {
        eng::Object& car = obj("Car");
        auto& t = car.add<Task3_Tracker>();
        t.GM = gm;
        // The checks straddle the 30 s mark: after 0.9 s there are 30.1 s left and no warning,
        // after 1.1 s there are 29.9 s left. The label still reads 30 then, because 29.9 rounds
        // up.
        t.timeLeft = 31;
        t.enterScenario = armed;
        t.timerText = timer;
        eng::AudioSource& count = obj("CountSound").add<eng::AudioSource>();
        count.clip = std::make_shared<eng::AudioClip>();
        count.clip->sampleRate = 100;
        // 1000 samples at a rate of 100 make a long clip, so it cannot have run out by the time
        // isPlaying() is read.
        count.clip->samples.assign(1000, 0);
        t.CountSound = count;
        t.WarningPanel = &obj("WarningPanel", false);
        // Both passes share this label and the armed one takes its green to 0, so it has to be
        // white again before the unarmed pass.
        timer.color = {1, 1, 1, 1};

        seconds(0.9);
        EXPECT_FALSE(t.WarningPanel->activeSelf());
        seconds(0.2);
        EXPECT_EQ(t.WarningPanel->activeSelf(), armed);
        EXPECT_EQ(count.isPlaying(), armed);
        EXPECT_EQ(timer.color.g, armed ? 0.f : 1.f);
        EXPECT_EQ(timer.text, "30");
        // Hidden by hand, so that a warning raised a second time during the next 5 s would show.
        t.WarningPanel->setActive(false);
        seconds(5);
        EXPECT_FALSE(t.WarningPanel->activeSelf());
        // Stops this pass's tracker from counting on and writing to the shared label during the
        // next pass.
        car.setActive(false);
    }
}

TEST_F(ClockTasks, RunningOutFailsOnceAndTheEndPointThenCountsForNothing) {
    gm->CurrentTask = 3;
    eng::Object& car = obj("Car");
    auto& t = car.add<Task3_Tracker>();
    t.GM = gm;
    t.timeLeft = 1;
    t.timerText = timer;
    seconds(0.9);
    EXPECT_FALSE(failed());
    seconds(0.2);
    EXPECT_TRUE(failed());
    // 1.1 s have passed on a 1 s clock, so an exact 0 shows that the time is held at zero and does
    // not go negative.
    EXPECT_EQ(t.timeLeft, 0);
    EXPECT_EQ(timer.text, "0");
    seconds(0.2);
    EXPECT_FALSE(gm->Task3_Data[0]->activeSelf());  // the failure takes the task's objects away

    seconds(3);
    t.onTriggerEnter(endCollider);
    seconds(5);
    EXPECT_FALSE(failed());
    EXPECT_FALSE(ended());
}

TEST_F(ClockTasks, TheEndPointEndsTheTaskOnceAndStopsTheClock) {
    gm->CurrentTask = 3;
    eng::Object& car = obj("Car");
    auto& t = car.add<Task3_Tracker>();
    t.GM = gm;
    t.timeLeft = 2;
    frames(1);
    // The kerb lacks the Task3EndPoint tag, so touching it must not end the task. It comes first,
    // while the task can still end.
    t.onTriggerEnter(kerbCollider);
    EXPECT_FALSE(ended());
    t.onTriggerEnter(endCollider);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(gm->Task3_Data[0]->activeSelf());
    t.onTriggerEnter(endCollider);  // the car's other colliders come in too
    // Long enough for both the 2 s on the clock and the 3 s of the end cut: a clock still running
    // would fail the task here.
    seconds(4);
    EXPECT_FALSE(ended());  // the end cut's own end hid it, and nothing showed it again
    EXPECT_TRUE(gm->Success_Screen->activeSelf());
    EXPECT_FALSE(failed());
}

namespace {

// Task 6 with every object of the camera's view, each starting as the scene leaves it.
struct SpeedCamera : ClockTasks {
    Task6_Tracker* t = nullptr;
    eng::Object* car = nullptr;
    eng::AudioClipPtr click = std::make_shared<eng::AudioClip>();

    SpeedCamera() {
        gm->CurrentTask = 6;
        gm->CarController->setActive(true);
        eng::Object& holder = obj("Tracker");
        t = &holder.add<Task6_Tracker>();
        t->GM = gm;
        t->timerText = timer;
        t->CountSound = obj("CountSound").add<eng::AudioSource>();
        t->WarningPanel = &obj("WarningPanel", false);
        for (auto* f :
             {&t->FadePAnel, &t->SpeedCheckBar, &t->Shutter_BT, &t->Turismo, &t->Etron, &t->SUV, &t->Bus, &t->Jeep,
              &t->SpeedCut, &t->ShutterSpeed, &t->TaskCut, &t->DottedScreen, &t->Scanz, &t->TargetSpeedParent})
            *f = &obj("View", false);
        // Hidden with the others in the loop above, then shown again, because this one is visible
        // until a photo is taken.
        t->Scanz->setActive(true);
        t->Timer = &obj("TimerPanel");
        t->Destination = &obj("Destination");
        car = &obj("MainCar");
        t->MainCar.push_back(car);
        t->SpeedCheckCounter = obj("Counter").add<eng::Label>();
        t->Source = obj("Source").add<eng::AudioSource>();
        click->name = "Shutter";
        click->sampleRate = 100;
        click->samples.assign(100, 0);
        t->Shutterx = click;
        // The same object as the MainCar entry, so arriving both hides it and moves it to
        // DestinedPos.
        t->Carpos = car;
        t->DestinedPos = &obj("DestinedPos");
        t->DestinedPos->transform().setPositionAndRotation({40, 0, 12}, eng::fromEuler({0, 90, 0}));
        // Gives the tracker its first frame after every reference is set. The counter already
        // reads 1 when a test body begins.
        frames(1);
    }
    // Leaves the camera view open and ready for a photo: 2.1 s is just past the fade, which is
    // still running at 1.9 s.
    void arrive() {
        t->onTriggerEnter(endCollider);
        seconds(2.1);
    }
};

}  // namespace

TEST_F(SpeedCamera, ArrivingStopsTheClockAndOpensTheCameraViewAfterTheFade) {
    EXPECT_EQ(t->SpeedCheckCounter->text, "1");
    // Less than the fade takes, so a clock that kept running would reach zero before the view
    // opens.
    t->timeLeft = 1.5f;
    t->onTriggerEnter(endCollider);
    EXPECT_TRUE(t->FadePAnel->activeSelf());
    seconds(1.9);
    EXPECT_TRUE(car->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_FALSE(t->FadePAnel->activeSelf());
    EXPECT_FALSE(t->Timer->activeSelf());
    EXPECT_FALSE(t->Destination->activeSelf());
    EXPECT_FALSE(gm->CarController->activeSelf());
    for (auto* o : {&t->SpeedCheckBar, &t->Shutter_BT, &t->TaskCut, &t->DottedScreen, &t->TargetSpeedParent})
        EXPECT_TRUE((*o)->activeSelf());
    EXPECT_LT(glm::distance(car->transform().position(), eng::Vec3(40, 0, 12)), 1e-4f);
    seconds(3);
    EXPECT_FALSE(failed());  // the 1.5 s left ran out during the fade, and did not count
}

// The checks bracket three changes after the press: the flash ends between 0.05 and 0.15 s, the
// cut opens between 2.05 and 2.15 s, and the view returns between 7.05 and 7.15 s.
TEST_F(SpeedCamera, APhotoShowsTheCarInFrontThenTheViewComesBackOnTime) {
    arrive();
    // Only picks the car for the next photo; the press is what shows the jeep and hides whichever
    // car was there before.
    t->Car4();
    t->Turismo->setActive(true);  // left from an earlier photo
    t->OnShutter_Click();
    t->OnShutter_Click();  // a second press before the button goes takes no second photo
    EXPECT_TRUE(t->Jeep->activeSelf());
    EXPECT_FALSE(t->Turismo->activeSelf());
    EXPECT_TRUE(t->ShutterSpeed->activeSelf());
    EXPECT_TRUE(t->Source->isPlaying());
    EXPECT_EQ(t->Source->clip, click);

    seconds(0.05);
    EXPECT_TRUE(t->Scanz->activeSelf());
    seconds(0.1);
    EXPECT_FALSE(t->Scanz->activeSelf());
    EXPECT_FALSE(t->ShutterSpeed->activeSelf());
    EXPECT_FALSE(t->Shutter_BT->activeSelf());
    EXPECT_TRUE(t->FadePAnel->activeSelf());
    EXPECT_TRUE(t->TaskCut->activeSelf());

    seconds(1.9);
    EXPECT_FALSE(t->SpeedCut->activeSelf());
    seconds(0.1);  // 2.1 s after the press
    EXPECT_TRUE(t->SpeedCut->activeSelf());
    EXPECT_FALSE(t->FadePAnel->activeSelf());
    EXPECT_FALSE(t->TaskCut->activeSelf());
    EXPECT_FALSE(t->DottedScreen->activeSelf());

    seconds(4.9);
    EXPECT_TRUE(t->SpeedCut->activeSelf());
    EXPECT_EQ(t->SpeedCheckCounter->text, "1");
    seconds(0.1);  // 7.1 s
    EXPECT_FALSE(t->SpeedCut->activeSelf());
    for (auto* o : {&t->TaskCut, &t->TargetSpeedParent, &t->DottedScreen, &t->Shutter_BT, &t->Scanz})
        EXPECT_TRUE((*o)->activeSelf());
    EXPECT_TRUE(t->Jeep->activeSelf());  // the jeep stays in the photo until the next one
    // One photo moves the counter from 1 to 2. Had the second press counted, it would be further
    // on.
    EXPECT_EQ(t->CarCounter, 2);
    EXPECT_EQ(t->SpeedCheckCounter->text, "2");
    EXPECT_FALSE(ended());

    t->Car2();
    t->OnShutter_Click();
    EXPECT_TRUE(t->SUV->activeSelf());
    EXPECT_FALSE(t->Jeep->activeSelf());
}

TEST_F(SpeedCamera, TheThirdPhotoEndsTheTask) {
    arrive();
    for (int photo = 1; photo <= 3; ++photo) {
        EXPECT_EQ(t->CarCounter, photo);
        EXPECT_FALSE(ended());
        t->Car1();
        t->OnShutter_Click();
        // Outlasts the 7.1 s photo sequence, so the button is back before the next press.
        seconds(7.2);
    }
    EXPECT_TRUE(ended());
    // The counter stops at 3, the last photo, and does not move on to a fourth.
    EXPECT_EQ(t->SpeedCheckCounter->text, "3");
    EXPECT_FALSE(gm->Task6_Data[0]->activeSelf());
}

TEST_F(SpeedCamera, RunningOutOnTheRoadFailsOnceAndTheCameraThenStaysShut) {
    t->timeLeft = 0.5f;
    seconds(0.6);
    EXPECT_TRUE(failed());
    EXPECT_FALSE(t->CanUpdate);
    t->onTriggerEnter(endCollider);
    // Longer than the 2 s fade, so a camera view opened by the late arrival would be visible by
    // now.
    seconds(3);
    EXPECT_FALSE(failed());
    EXPECT_FALSE(t->SpeedCheckBar->activeSelf());
    EXPECT_TRUE(car->activeSelf());
}

TEST_F(SpeedCamera, ShutterOffTakesTheButtonAway) {
    // Arriving shows the button. Without it the check would pass on a button that was hidden from
    // the start.
    arrive();
    t->Shutter_Off();
    EXPECT_FALSE(t->Shutter_BT->activeSelf());
}
