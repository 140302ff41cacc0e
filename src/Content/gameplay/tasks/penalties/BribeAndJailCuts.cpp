// The bribe, 4.3 s to the offer and held there under the bribe panel, then 28 s of the release: the inspector general
// takes the money, the cuffs come off, he drives away and the officer walks free. The jail, 42 s: the sheriffs walk
// the officer across the jail yard into a cell, and the camera rises over the walls. Under the jail screen the
// officer sits in his cell.
#include <string>

#include "Content/animations/PeopleAnimations.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/gameplay/tasks/penalties/Penalties.h"
#include "Content/models/People.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Timeline.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::penalties {

using namespace eng;
using intro::Stage;

namespace {

// The offer, where the director waits for the player's choice, then the longer of the two bribes' waits.
constexpr float kOfferHeld = 4.3f;
constexpr float kBribeLength = kOfferHeld + 28;
constexpr float kJailLength = 42;
constexpr float kStillLength = 600;

// The cell's front bars are this far in front of its middle, and its bunk lies along the back wall.
constexpr float kCellFront = 2.25f;
constexpr Vec3 kBunk{-0.8f, 0, -1.6f};

}  // namespace

void buildBribeCut(Rig& rig) {
    World& w = rig.w;
    World::BuildScope scope(w);
    Stage s = intro::newStage(w, *rig.city, "BribeCut", kBribeLength);
    Object& root = s.root;
    Timeline& cut = s.cut;
    s.cut.wrap = TimelineWrap::Hold;

    Object& set = s.set("Bribe_Set", 0, kBribeLength);
    const Vec3 me = kArrestSpot + Vec3(-3, 0, 0);
    const Vec3 carAt{kArrestSpot.x - 9, 0, kStationLane};
    Object& car = *vehicles::policeModel(w, 1, carAt, 90, &set);
    s.blink(car, 0, 16);
    Object& officer = s.place(people::officer(w), set, me, 40);
    s.act(officer, "Kneel", 0, 0);
    s.light(set, me + Vec3(1, 3.6f, 2.5f));

    const Vec3 chiefFrom = me + Vec3(7, 0, 0.4f), chiefAt = me + Vec3(1.5f, 0, 1.1f);
    Object& chief = s.place(inspectorGeneral(w), set, chiefFrom, intro::yawTowards(chiefFrom, chiefAt));
    cut.move(chief, Stage::straight(chiefFrom, chiefAt, intro::yawTowards(chiefFrom, chiefAt), 0, 2.6f));
    s.act(chief, "Walk", 0, 0);
    s.act(chief, "Talk", 2.6f);
    // Paid: he nods it through, the officer gets up, and the chief walks off down the avenue.
    s.act(chief, "Talk", 5);
    s.act(officer, "Idle", 8.5f, 0.6f);
    s.act(chief, "Wave", 15);
    const Vec3 chiefGone = chiefAt + Vec3(16, 0, -0.6f);
    cut.move(chief, Stage::straight(chiefAt, chiefGone, -90 + 180, 16.5f, 27));
    s.act(chief, "Walk", 16.5f);
    const Vec3 free = me + Vec3(-12, 0, -0.3f);
    cut.move(officer, Stage::straight(me, free, intro::yawTowards(me, free), 19, 28));
    s.act(officer, "Walk", 19);
    s.act(officer, "Idle", 28);

    const Vec3 between = (me + chiefAt) * 0.5f + Vec3(0, 1.2f, 0);
    // The offer is held under the bribe panel at the top of the screen: the two of them low in the frame.
    const Vec3 overHeads = between + Vec3(0, 1.7f, 0);
    s.shot(0, kOfferHeld + 5,
           {{0, me + Vec3(-2.6f, 2.0f, 7.6f), overHeads}, {kOfferHeld, me + Vec3(-2.0f, 2.0f, 6.8f), overHeads}});
    s.shot(kOfferHeld + 5, 16.5f,
           {{0, me + Vec3(3.5f, 1.6f, 4), between}, {16.5f - kOfferHeld - 5, me + Vec3(2.5f, 1.7f, 3.4f), between}});
    s.shot(16.5f, kBribeLength,
           {{0, me + Vec3(1, 2, 6), me + Vec3(-2, 1, 0)}, {kBribeLength - 16.5f, me + Vec3(2, 9, 18), free}});

    cut.caption("Inspector general: I could forget I ever saw this. For a price.", 0.8f, kOfferHeld + 0.6f);
    cut.caption("Inspector general: Fine. This time, I saw nothing.", kOfferHeld + 0.8f, kOfferHeld + 4.5f);
    cut.caption("Inspector general: Now go. I never want to hear your name again.", 10, 15.5f);
    cut.caption("You are free. Back to the city.", 20, 27);
    s.say("IGBribeOffer", 1);
    s.say("IGBribeTaken", kOfferHeld + 0.8f);
    s.say("IGBribeLeave", 10);
    showCaptions(rig, cut);

    GameManager& gm = *rig.GM;
    gm.BribeCut = &root;
    gm.BribeDirector = &cut;
}

Object& buildJailCut(Rig& rig) {
    World& w = rig.w;
    World::BuildScope scope(w);
    Stage s = intro::newStage(w, *rig.city, "GojailCut", kJailLength);
    Object& root = s.root;
    Timeline& cut = s.cut;

    const Vec3 cell = rig.city->jailCell->transform().position();
    const Vec3 yard = cell + Vec3(4, 0, 18), bars = cell + Vec3(0, 0, kCellFront + 1.1f);
    Object& walk = s.set("Jail_Walk", 0, 20);
    Object& officer = s.place(people::officer(w), walk, yard, 180);
    cut.move(officer, Stage::straight(yard, bars, intro::yawTowards(yard, bars), 0.5f, 17));
    s.act(officer, "Walk", 0.5f, 0);
    s.act(officer, "Idle", 17);
    for (float side : {-1.f, 1.f}) {
        const Vec3 from = yard + Vec3(side * 1.1f, 0, 0.9f), to = bars + Vec3(side * 1.3f, 0, 0.9f);
        Object& guard = s.place(people::sheriff(w), walk, from, intro::yawTowards(from, to));
        cut.move(guard, Stage::straight(from, to, intro::yawTowards(from, to), 0.5f, 17));
        s.act(guard, "Walk", 0.5f, 0);
        s.act(guard, "Idle", 17);
    }
    s.light(walk, bars + Vec3(0, 3, 2), 14);

    Object& inside = s.set("Jail_Cell", 20, kJailLength);
    Object& prisoner = s.place(people::officer(w), inside, cell + kBunk, 0);
    s.act(prisoner, "Idle", 20, 0);
    s.act(prisoner, "Sit", 24);
    // Beside the bars, clear of the view of the bunk.
    const Vec3 guardAt = bars + Vec3(1.9f, 0, 0.4f);
    Object& guard = s.place(people::sheriff(w), inside, guardAt, 180);
    s.act(guard, "Talk", 21);
    s.act(guard, "Idle", 30);
    cut.move(guard, Stage::straight(guardAt, guardAt + Vec3(0, 0, 12), 0, 31, 40));
    s.act(guard, "Walk", 31);
    s.light(inside, cell + Vec3(0, 2.8f, 1), 8);

    const Vec3 walker = (yard + bars) * 0.5f + Vec3(0, 1.2f, 0);
    s.shot(0, 10, {{0, yard + Vec3(6, 2.2f, 5), yard + Vec3(0, 1.2f, 0)}, {10, yard + Vec3(5, 1.9f, -2), walker}});
    s.shot(10, 20,
           {{0, bars + Vec3(-3.5f, 1.7f, 5), walker}, {10, bars + Vec3(-2.5f, 1.6f, 3.5f), bars + Vec3(0, 1.3f, 0)}});
    const Vec3 sat = cell + kBunk + Vec3(0, 0.9f, 0);
    s.shot(20, 31, {{0, cell + Vec3(1.2f, 1.6f, 6.5f), sat}, {11, cell + Vec3(0.4f, 1.4f, 4.6f), sat}});
    s.shot(31, kJailLength, {{0, cell + Vec3(2, 2.2f, 6), sat}, {11, cell + Vec3(5, 13, 22), sat}});

    cut.caption("The sheriffs take you to the city jail.", 0.6f, 9.5f);
    cut.caption("Sheriff: Move it. Your cell is waiting.", 10.5f, 16);
    cut.caption("Sheriff: You had a badge. Now you have plenty of time to think it over.", 21.5f, 29.5f);
    cut.caption("Locked up.", 32, 41);
    s.say("SheriffJail", 10.6f);
    s.say("CellSlam", 20.3f);
    s.say("SheriffCell", 21.6f);
    showCaptions(rig, cut);
    return root;
}

Object& buildJailStill(Rig& rig) {
    World& w = rig.w;
    World::BuildScope scope(w);
    Stage s = intro::newStage(w, *rig.city, "DeafeatEmbarrasCut", kStillLength);
    Object& root = s.root;
    s.cut.wrap = TimelineWrap::Hold;
    const Vec3 cell = rig.city->jailCell->transform().position();
    Object& set = s.set("JailStill_Set", 0, kStillLength);
    Object& prisoner = s.place(people::officer(w), set, cell + kBunk, 0);
    s.act(prisoner, "Sit", 0, 0);
    s.act(prisoner, "Cry", 3);
    s.light(set, cell + Vec3(0, 2.8f, 1), 8);
    const Vec3 sat = cell + kBunk + Vec3(0, 0.8f, 0);
    s.shot(0, kStillLength, {{0, cell + Vec3(-1, 1.5f, 5.5f), sat}, {40, cell + Vec3(0.6f, 1.4f, 4.2f), sat}});
    return root;
}

}  // namespace game::gameplay::penalties
