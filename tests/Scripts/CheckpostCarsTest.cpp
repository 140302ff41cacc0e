/*
 * Covers what happens at the post before a report is judged: cars arriving, the inspection
 * buttons, the checklist, doors and trunks, the dog, the talk with a passenger and the scanner
 * alert. Post stops once the day's objective is accepted, and arrive() then brings a car up and
 * waits until it can be inspected. Much of the manager's behaviour turns on CurrentCar, so several
 * tests bring up car 1 and then set that number by hand instead of playing through the cars before
 * it. Timed effects are checked just before and just after they fall due.
 */
#include <array>
#include <string>

#include "GameManagerFixture.h"

namespace {

using Op = void (GameManager::*)();
// Here, too, point n is at index n - 1, and kTurn below is laid out the same way for cars.
constexpr std::array<Op, 5> kPoint{&GameManager::point1_ticker, &GameManager::point2_ticker,
                                   &GameManager::point3_ticker, &GameManager::point4_ticker,
                                   &GameManager::point5_ticker};
constexpr std::array<Op, 4> kTurn{&GameManager::Car1_Turn, &GameManager::Car2_Turn, &GameManager::Car3_Turn,
                                  &GameManager::Car4_Turn};

// A checkpost day whose objective was accepted, before any car comes.
struct Post : GameScene {
    GameManager& gm;
    // gm is a reference and has to be bound here; begin() uses only its parameter and the base
    // scene, which is already built.
    explicit Post(int day) : gm(begin(day)) {}
    GameManager& begin(int day) {
        settings.set(keys::CDay, day);
        GameManager& g = laterVisit();
        g.Day_Selector();
        g.SkipMission_Start();
        g.Objective_OK();
        return g;
    }
    void arrive(int car) {
        (gm.*kTurn[size_t(car - 1)])();
        // Car 1 needs 8 s and a later car 5 s; the 0.05 s on top carries the scene past the end of
        // the arrival.
        seconds(car == 1 ? 8.05 : 5.05);
    }
    const eng::RefList<eng::Object>& marks(int car) {
        const std::array<const eng::RefList<eng::Object>*, 4> all{&gm.Pass1Checked, &gm.Pass2Checked, &gm.Pass3Checked,
                                                                  &gm.Pass4Checked};
        // The array is local, but it holds the addresses of the manager's own lists, so the
        // returned reference stays good as long as gm does. Cars run from 1 to 4.
        return *all[size_t(car - 1)];
    }
    // The ticks of the checklist, marks and keys, as a row of five 0/1.
    std::string shownTicks(int car) {
        std::string out;
        for (const auto& m : marks(car)) out += m->activeSelf() ? '1' : '0';
        return out;
    }
    std::string keyTicks() {
        std::string out;
        // The order is that of points 1 to 5, so this string can be compared directly with
        // shownTicks(). With PassPort and DP set, for example, it reads 01100.
        for (eng::IntKey k : {keys::Drug, keys::PassPort, keys::DP, keys::Explosive, keys::Nothing})
            out += char('0' + key(k));
        return out;
    }
};

}  // namespace

TEST(CheckpostCars, EachCarComesUpThenItsPassportAndButtons) {
    struct Case {
        int day, car;
        eng::Ref<eng::Object> GameManager::*arrival;
        const char* state;  // none for car 1, which hides the HUD instead
        double length;
        eng::Ref<eng::Object> GameManager::*passport;
        eng::Ref<eng::Object> GameManager::*items;
    };
    // Car 1 comes on either day with a cut of 8 s that hides the HUD parts; the others play an
    // animator state for 5 s, and car 4 has a state name of its own.
    const Case cases[] = {
        {1, 1, &GameManager::Car1Cut, "", 8, &GameManager::Passport1, &GameManager::Car1_Items},
        {4, 1, &GameManager::Car1Cut, "", 8, &GameManager::Passport1, &GameManager::Car1_Items},
        {1, 2, &GameManager::Carcut2, "GotoCheckpost", 5, &GameManager::Passport2, &GameManager::Car2_Items},
        {4, 3, &GameManager::Car3Cut, "GotoCheckpost", 5, &GameManager::PassPort3, &GameManager::Car3_Items},
        {4, 4, &GameManager::Car4Cut, "GotoCheckpost4", 5, &GameManager::Passport4, &GameManager::Car4_Items},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " car " << c.car);
        Post t(c.day);
        GameManager& gm = t.gm;
        // Leftover ticks are planted in the keys and in the flags, so the checks after the turn
        // prove that a new car clears both.
        for (eng::IntKey k : {keys::Drug, keys::Nothing}) t.settings.set(k, 1);
        gm.p1 = gm.p5 = 1;
        (gm.*kTurn[size_t(c.car - 1)])();
        EXPECT_EQ(gm.CurrentCar, c.car);
        EXPECT_EQ(gm.CarInspectStatus->text, std::to_string(c.car));
        EXPECT_EQ(t.keyTicks(), "00000");
        EXPECT_EQ(gm.p1 + gm.p5, 0);
        EXPECT_TRUE(t.on(gm.*c.arrival));
        if (c.car == 1)
            EXPECT_TRUE(t.allOn(gm.CutComponents, false));
        else
            EXPECT_EQ((gm.*c.arrival)->get<eng::Animator>()->currentState(), c.state);

        // The two waits end 0.05 s before and 0.05 s after the arrival: 7.95 and 8.05 s for car 1,
        // 4.95 and 5.05 s for the rest.
        t.seconds(c.length - 0.05);
        EXPECT_FALSE(t.on(gm.*c.passport));
        EXPECT_FALSE(t.allOn(gm.CheckerBTN, true));
        t.seconds(0.1);
        EXPECT_TRUE(t.on(gm.*c.passport));
        // While the passport is open the HUD makes room for it: opener, items and player canvas
        // are all off, until Close_Passports() restores them below.
        EXPECT_FALSE(t.on(gm.PassOpenerBT) || t.on(gm.ITEMS));
        EXPECT_FALSE(gm.PlayerCanvas->enabled());
        EXPECT_FALSE(t.on(gm.*c.arrival));
        EXPECT_TRUE(t.on(gm.SuspectCar[size_t(c.car - 1)]));
        EXPECT_TRUE(t.allOn(gm.CheckerBTN, true));
        EXPECT_TRUE(t.on(gm.*c.items));
        EXPECT_TRUE(t.playerAt(kInspectPoint));
        EXPECT_TRUE(t.allOn(gm.CutComponents, true));
        if (c.car == 1) {
            EXPECT_TRUE(t.on(gm.Player));
            // The day decides which collider is on, and car 1's arrival must have switched on that
            // one alone.
            EXPECT_EQ(t.on(gm.Day1VCollider), c.day == 1);
            EXPECT_EQ(t.on(gm.Day4VCollider), c.day == 4);
        }
        // Among these rows the dog is offered for car 1 of day 4 and for no other.
        EXPECT_EQ(t.on(gm.DogBT), c.day == 4 && c.car == 1);

        // Closing the passport brings the HUD back and its opener.
        gm.Close_Passports();
        EXPECT_FALSE(t.on(gm.*c.passport));
        EXPECT_TRUE(t.on(gm.PassOpenerBT) && t.on(gm.ITEMS));
        EXPECT_TRUE(gm.PlayerCanvas->enabled());
    }
}

TEST(CheckpostCars, TheButtonsFollowThePlayerAndLingerASecond) {
    Post t(1);
    t.arrive(1);
    // Hiding takes a second to act, while ShowButtons() below acts at once.
    t.gm.HideButtons();
    t.seconds(0.95);
    EXPECT_TRUE(t.on(t.gm.Car1_Items));
    t.seconds(0.1);
    EXPECT_FALSE(t.on(t.gm.Car1_Items));
    t.gm.ShowButtons();
    EXPECT_TRUE(t.on(t.gm.Car1_Items));

    // The wait hides the group of the car named when it ends.
    t.gm.HideButtons();
    // The hide was asked for at car 1, but when the second is over car 2 is current, so it is car
    // 2's group that goes and car 1's buttons stay.
    t.gm.CurrentCar = 2;
    t.seconds(1.1);
    EXPECT_TRUE(t.on(t.gm.Car1_Items));
}

TEST(CheckpostCars, TheChecklistTicksAndClears) {
    struct Case {
        const char* what;
        std::vector<int> points;
        const char* ticks;  // points 1..5
        bool tickSounds;    // the last press played the tick
    };
    // Pressing 5 clears earlier ticks and pressing another point clears 5. For {2, 3, 5, 2} the
    // row goes 01000, 01100, 00001, 01000: the last press ticks again because point 5 had also
    // reset the flag of point 2.
    const Case cases[] = {
        {"one point", {2}, "01000", true},
        {"four points", {1, 2, 3, 4}, "11110", true},
        {"unticked", {3, 3}, "00000", false},
        {"nothing found clears the others", {2, 3, 5}, "00001", true},
        {"a point clears nothing found", {5, 2}, "01000", true},
        {"after nothing found a point ticks again at once", {2, 3, 5, 2}, "01000", true},
        {"nothing found unticked", {5, 5}, "00000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Post t(1);
        t.arrive(1);
        for (size_t i = 0; i < c.points.size(); ++i) {
            // Silence the sound of earlier presses, so that isPlaying() below tells about the last
            // press alone.
            if (i + 1 == c.points.size()) t.gm.BookSound->stop();
            (t.gm.*kPoint[size_t(c.points[i] - 1)])();
        }
        const std::string expected = c.ticks;
        // One tick is kept in three places, the mark on the list, the stored key and the flag p1
        // to p5, and all three must agree after the presses.
        EXPECT_EQ(t.shownTicks(1), expected);
        EXPECT_EQ(t.keyTicks(), expected);
        const std::array<int, 5> flags{t.gm.p1, t.gm.p2, t.gm.p3, t.gm.p4, t.gm.p5};
        for (size_t p = 0; p < 5; ++p) EXPECT_EQ(flags[p], expected[p] - '0') << "point " << p + 1;
        EXPECT_EQ(t.gm.BookSound->isPlaying(), c.tickSounds);
        EXPECT_TRUE(t.shownTicks(2) == "00000");  // another car's marks are its own
    }
}

TEST(CheckpostCars, UntickingNothingFoundSoundsOnlyOnCarFour) {
    for (int car : {3, 4}) {
        Post t(4);
        t.arrive(1);
        // Marks and sound are chosen by CurrentCar, so setting it is enough to try cars 3 and 4
        // without bringing them up.
        t.gm.CurrentCar = car;
        t.gm.point5_ticker();
        // The first press has just played the sound; it is stopped so that only the second, the
        // untick, can be heard.
        t.gm.BookSound->stop();
        t.gm.point5_ticker();
        EXPECT_EQ(t.shownTicks(car), "00000");
        EXPECT_EQ(t.gm.BookSound->isPlaying(), car == 4) << "car " << car;
    }
}

TEST(CheckpostCars, WithNoCarUnderInspectionAPressDoesNothing) {
    // No turn is called, so no car is current while the buttons below are pressed.
    Post t(1);
    for (Op point : kPoint) (t.gm.*point)();
    t.gm.Speak();
    t.gm.PassPort_Open();
    t.gm.ShowButtons();
    EXPECT_EQ(t.keyTicks(), "00000");
    EXPECT_FALSE(t.gm.BookSound->isPlaying());
    // A talk hides the officer's model, so finding it still there shows that Speak() started
    // nothing.
    EXPECT_TRUE(t.on(t.gm.PoliceModel));
    for (auto passport :
         {&GameManager::Passport1, &GameManager::Passport2, &GameManager::PassPort3, &GameManager::Passport4})
        EXPECT_FALSE(t.on(t.gm.*passport));
    for (auto items :
         {&GameManager::Car1_Items, &GameManager::Car2_Items, &GameManager::Car3_Items, &GameManager::Car4_Items})
        EXPECT_FALSE(t.on(t.gm.*items));

    // A report then judges nothing, and only puts the buttons away.
    t.gm.Send_Scan();
    // Long enough for the 5 s that an accepted report needs to run its course, had one been
    // started.
    t.seconds(10);
    EXPECT_FALSE(t.on(t.gm.FailCar_Panel) || t.on(t.gm.Success_Dialogue) || t.on(t.gm.DeafeatCut));
}

TEST(CheckpostCars, PointsResetClearsTheFlagsAlone) {
    Post t(1);
    t.arrive(1);
    t.gm.point1_ticker();
    t.gm.point3_ticker();
    // The marks and keys remain while the flags go, so after this call the three no longer agree.
    // A change that makes them agree again will break this test.
    t.gm.PointsReset();
    EXPECT_EQ(t.gm.p1 + t.gm.p3, 0);
    EXPECT_EQ(t.shownTicks(1), "10100");
    EXPECT_EQ(t.keyTicks(), "10100");
}

TEST(CheckpostCars, DoorsAndTrunksCloseEightSecondsAfterTheyOpen) {
    struct Case {
        int car;
        Op open;
        const char *opened, *closed;
    };
    const Case cases[] = {
        {1, &GameManager::Car1_DoorsOpen, "DoorsOpen", "DoorsClose"},
        {1, &GameManager::Car1_TrunkOpen, "TrunkOpen", "TrunkClose"},
        {2, &GameManager::Car2_DoorsOpen, "Car2Doorsopen", "Car2Doorsclose"},
        {2, &GameManager::Car2_TrunkOpen, "Car2trunkOpen", "Car2Trunkclose"},
        {3, &GameManager::Car3_DoorsOpen, "Car3DoorOpen", "Car3DoorsClose"},
        {3, &GameManager::Car3_TrunkOpen, "Car3Opentrunk", "Car3Closetrunk"},
        {4, &GameManager::Car4_DoorsOpen, "Car4DoorOpen", "Car4DoorClose"},
        {4, &GameManager::Car4_TrunkOpen, "Car4TrunkOpen", "Car4TrunkClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        Post t(4);
        // Cars 1 to 3 open on the car at the post; car 4 on its own state machine.
        eng::Animator& machine = c.car == 4 ? *t.gm.Car4 : *t.gm.SuspectCar[size_t(c.car - 1)]->get<eng::Animator>();
        // No car is brought up in this test, so the machine's object is switched on by hand before
        // the call.
        machine.object().setActive(true);
        (t.gm.*c.open)();
        EXPECT_EQ(machine.currentState(), c.opened);
        // Checked at 7.95 s and again at 8.05 s, on either side of the closing.
        t.seconds(7.95);
        EXPECT_EQ(machine.currentState(), c.opened);
        t.seconds(0.1);
        EXPECT_EQ(machine.currentState(), c.closed);
    }
}

TEST(CheckpostCars, TheDogFindsWhatEachCarHides) {
    struct Case {
        int day, car;
        eng::Ref<eng::Object> GameManager::*finding;
    };
    // On day 4 the dog finds drugs in car 1 and explosives in car 2. Car 4 is wrong only in its
    // passport, which a dog cannot smell, so it counts as nothing found.
    const Case cases[] = {
        {4, 1, &GameManager::DrugsFound},   {4, 2, &GameManager::ExplosiveFound}, {4, 3, &GameManager::Nothing_Diag},
        {4, 4, &GameManager::Nothing_Diag}, {1, 2, &GameManager::Nothing_Diag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " car " << c.car);
        Post t(c.day);
        GameManager& gm = t.gm;
        t.arrive(1);
        // The finding is picked by this number and the day, so car 1 can stand in for the others.
        gm.CurrentCar = c.car;
        gm.DogScan_Func();
        EXPECT_TRUE(t.on(gm.DogCut));
        EXPECT_FALSE(t.on(gm.PoliceModel) || t.on(gm.PoliceDog));
        EXPECT_TRUE(t.allOn(gm.CutComponents, false));

        // The search lasts 37 s: nothing is reported at 36.95 s, and at 37.05 s the finding shows
        // and the officer, his dog and the HUD are back.
        t.seconds(36.95);
        EXPECT_FALSE(t.on(gm.*c.finding));
        t.seconds(0.1);
        EXPECT_TRUE(t.on(gm.*c.finding));
        EXPECT_FALSE(t.on(gm.DogCut));
        EXPECT_TRUE(t.on(gm.PoliceModel) && t.on(gm.PoliceDog));
        EXPECT_TRUE(t.allOn(gm.CutComponents, true));
        // Exactly one of the three findings may show, so the other two are checked to be off.
        for (auto other : {&GameManager::DrugsFound, &GameManager::ExplosiveFound, &GameManager::Nothing_Diag})
            if (other != c.finding) {
                EXPECT_FALSE(t.on(gm.*other));
            }
        // At 39.05 s the message has taken itself away again.
        t.seconds(2);
        EXPECT_FALSE(t.on(gm.*c.finding));
    }
}

TEST(CheckpostCars, TheTalkWithThePassengerHoldsTheCarAndTheOfficer) {
    Post t(1);
    GameManager& gm = t.gm;
    t.arrive(1);
    // The passenger's cut and the car that is held both follow this number; car 1, though it
    // arrived, must stay enabled.
    gm.CurrentCar = 3;
    // Move the officer away first, so that finding him at the inspection point at the end proves
    // that the talk put him there.
    gm.Police_Player->transform().setPosition(kStartPoint);
    gm.Speak();
    EXPECT_TRUE(t.on(gm.CivilCut3));
    EXPECT_FALSE(t.on(gm.CivilCut1));
    EXPECT_FALSE(gm.Car3->enabled());
    EXPECT_TRUE(gm.Car1->enabled());
    EXPECT_FALSE(t.on(gm.PoliceModel));

    // Car 1's doors open partway through, whichever car talks.
    eng::Animator& car1 = *gm.SuspectCar[0]->get<eng::Animator>();
    // By 10.75 s the doors are open, although car 3 is the one being talked to.
    t.seconds(10.75);
    EXPECT_EQ(car1.currentState(), "DoorsOpen");

    // This brings the talk to 22.05 s, by which time the cut is over and both the car and the
    // officer are released.
    t.seconds(11.3);
    EXPECT_FALSE(t.on(gm.CivilCut3));
    EXPECT_TRUE(gm.Car3->enabled());
    EXPECT_TRUE(t.on(gm.PoliceModel));
    EXPECT_TRUE(t.playerAt(kInspectPoint));
}

TEST(CheckpostCars, TheScannerAlertShowsForThreeSeconds) {
    Post t(1);
    t.gm.ScannerFound();
    EXPECT_TRUE(t.on(t.gm.Scanner_Diag));
    EXPECT_EQ(t.gm.EffectSound->clip, t.gm.Scanner);
    EXPECT_TRUE(t.gm.EffectSound->isPlaying());
    // The alert is still up at 2.95 s and gone at 3.05 s.
    t.seconds(2.95);
    EXPECT_TRUE(t.on(t.gm.Scanner_Diag));
    t.seconds(0.1);
    EXPECT_FALSE(t.on(t.gm.Scanner_Diag));
}
