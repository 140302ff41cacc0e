// The warning call, 37 s: the inspector general by his car on the far end of the avenue, the officer on the pavement
// with his phone, the call cut between them line by line. The arrest, 29 s: two police cars pull up in front of the
// station, the sheriffs order the officer down, cuff him and lead him to their car; until it begins, a wide view of
// the avenue where they will come.
#include <iterator>

#include "Content/animations/PeopleAnimations.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/gameplay/tasks/penalties/Penalties.h"
#include "Content/models/People.h"
#include "Content/models/PeopleFigure.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Timeline.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::penalties {

using namespace eng;
using intro::Stage;

namespace {

constexpr float kCallLength = 37;
constexpr float kArrestLength = 29;

// Where the inspector general takes the call, by his sedan, and where the officer answers it: both clear of the
// avenue's bystanders, who would stand in the shot.
constexpr Vec3 kChiefSpot{110, 0.2f, -9.2f};
constexpr Vec3 kOfficerSpot{34, 0.2f, -9.2f};

enum class Side { Chief, Officer };

struct CallLine {
    float start, end;
    Side side;
    const char* clip;
    const char* caption;
};

constexpr CallLine kCall[] = {
    {0, 3, Side::Officer, "PhoneRing", "The inspector general is calling."},
    {3, 8, Side::Chief, "IGHello", "Inspector general: Officer. This is the inspector general. We need to talk."},
    {8, 13.5f, Side::Chief, "IGWarnHurt", "Inspector general: I am getting complaints about you. Too many of them."},
    {13.5f, 18, Side::Officer, "OfficerSorry", "You: Sir, it was not like that. Things got out of hand."},
    {18, 26, Side::Chief, "IGWarnLast", "Inspector general: This is your warning. Protect people, do not hurt them."},
    {26, 31, Side::Officer, "OfficerYes", "You: Understood, sir. It will not happen again."},
    {31, kCallLength, Side::Chief, "IGWarnEnd",
     "Inspector general: See that it does not. Next time, I send the sheriffs."},
};

void callShot(Stage& s, const CallLine& line, int index) {
    Object& set = s.set(("Call_Shot" + std::to_string(index)).c_str(), line.start, line.end);
    const float length = line.end - line.start;
    const bool chief = line.side == Side::Chief;
    const Vec3 at = chief ? kChiefSpot : kOfficerSpot;
    if (chief) vehicles::civilianModel(s.w, vehicles::Civilian::Sedan, 2, at + Vec3(-2.5f, -0.2f, 3.9f), 90, &set);
    Object& speaker = s.place(chief ? inspectorGeneral(s.w) : people::officer(s.w), set, at, chief ? 20.f : -20.f);
    s.act(speaker, line.side == Side::Officer && index == 0 ? "Listen" : "Talk", line.start);
    if (!chief && index != 0) s.act(speaker, "Listen", line.start + length - 1.2f, 0.4f);
    s.light(set, at + Vec3(0, 3.4f, 2.2f));

    const Vec3 head = at + Vec3(0, 1.6f, 0);
    // Across the call the camera draws closer each time it comes back to a speaker.
    const float near = 1 - 0.08f * float(index);
    const Vec3 side = chief ? Vec3(-1.6f, 0.1f, 3.2f) : Vec3(1.7f, 0.1f, 3.1f);
    s.shot(line.start, line.end, {{0, head + side * (near + 0.25f), head}, {length, head + side * near, head}});
    s.say(line.clip, line.start + 0.3f);
    s.cut.caption(line.caption, line.start + 0.2f, line.end - 0.1f);
}

// The two cars' stops, each side of the officer.
constexpr Vec3 kCarStops[] = {{kArrestSpot.x - 9, 0, kStationLane}, {kArrestSpot.x + 9, 0, kStationLane}};
constexpr float kCarArrives = 5;

}  // namespace

Object& inspectorGeneral(World& w) {
    people::Look l;
    l.name = "InspectorGeneral";
    l.skin = Color::hex(0xD7A37A);
    l.hair = Color::hex(0x9A9A9A);
    l.shirt = l.sleeves = Color::hex(0x1F2F55);
    l.legs = Color::hex(0x18233F);
    l.shoes = l.belt = Color::hex(0x111111);
    l.hat = Color::hex(0x1F2F55);
    l.hatStyle = people::Hat::PoliceCap;
    l.accent = Color::hex(0xF5C542);
    l.face = people::Face::Moustache;
    l.extras = people::kBadge | people::kEpaulettes | people::kTie;
    l.girth = 1.1f;
    return people::person(w, "InspectorGeneral", l, anim::personStates());
}

Object& buildCallCut(Rig& rig) {
    World& w = rig.w;
    World::BuildScope scope(w);
    Stage s = intro::newStage(w, *rig.city, "IG_Calling", kCallLength);
    Object& root = s.root;
    Timeline& cut = s.cut;
    for (int i = 0; i < int(std::size(kCall)); ++i) callShot(s, kCall[size_t(i)], i);
    showCaptions(rig, cut);
    return root;
}

Object& buildArrestCut(Rig& rig) {
    World& w = rig.w;
    World::BuildScope scope(w);
    Stage s = intro::newStage(w, *rig.city, "PoliceArrest", kArrestLength);
    Object& root = s.root;
    Timeline& cut = s.cut;
    s.root.add<HudAway>().hud = rig.GameUI;

    Object& set = s.set("Arrest_Set", 0, kArrestLength);
    const Vec3 me = kArrestSpot;
    Object& officer = s.place(people::officer(w), set, me, 0);
    s.light(set, me + Vec3(0, 3.6f, 2));

    // The cars come down the lane from either end and stop by him, lights going.
    const float fromX[] = {me.x - 60, me.x + 60};
    for (int i = 0; i < 2; ++i) {
        const Vec3 stop = kCarStops[i];
        const Vec3 from{fromX[i], 0, kStationLane};
        const float yaw = i == 0 ? 90.f : -90.f;
        Object& car = *vehicles::policeModel(w, i == 0 ? 1 : 2, from, yaw, &set);
        cut.move(car, Stage::straight(from, stop, yaw, 0, kCarArrives));
        s.roll(car, 0, kCarArrives, 60);
        s.blink(car, 0, kArrestLength);
    }
    // The sheriffs step out and close in from both cars.
    const Vec3 left = me + Vec3(-1.1f, 0, 0.9f), right = me + Vec3(1.2f, 0, 0.8f);
    const Vec3 doors[] = {kCarStops[0] + Vec3(1.5f, 0, -1.6f), kCarStops[1] + Vec3(-1.5f, 0, -1.6f)};
    const Vec3 goals[] = {left, right};
    for (int i = 0; i < 2; ++i) {
        const Vec3 from = doors[i] + Vec3(0, 0.2f, 0), to = goals[i];
        Object& sheriff = s.place(people::sheriff(w), set, from, intro::yawTowards(from, to));
        cut.activate(sheriff, kCarArrives + 0.5f, kArrestLength);
        cut.move(sheriff, Stage::straight(from, to, intro::yawTowards(from, to), kCarArrives + 0.6f, 11.5f));
        s.act(sheriff, "Walk", kCarArrives + 0.6f, 0);
        s.act(sheriff, i == 0 ? "Warning" : "Idle", 11.5f);
        if (i == 0) s.act(sheriff, "HandCuff", 14);
        // They lead him to the first car.
        // One each side of him, so that the camera behind the cars sees him between them.
        const Vec3 led = kCarStops[0] + Vec3(2.1f + 2.2f * float(i), 0.2f, -2.2f);
        cut.move(sheriff, Stage::straight(to, led, intro::yawTowards(to, led), 21.5f, 27));
        s.act(sheriff, "Walk", 21.5f);
        s.act(sheriff, "Idle", 27);
    }
    s.act(officer, "Scared", 6);
    s.act(officer, "Kneel", 10.5f, 0.5f);
    s.act(officer, "Cry", 18);
    const Vec3 ledTo = kCarStops[0] + Vec3(3.2f, 0.2f, -2.2f);
    cut.move(officer, Stage::straight(me, ledTo, intro::yawTowards(me, ledTo), 21.5f, 27));
    s.act(officer, "Walk", 21.5f, 0.4f);
    s.act(officer, "Idle", 27);

    const Vec3 head = me + Vec3(0, 1.5f, 0);
    s.shot(0, 6, {{0, {me.x, 2.6f, 9}, me + Vec3(0, 1, 2)}, {6, {me.x + 3, 2.2f, 6}, me + Vec3(0, 1, 1)}});
    s.shot(6, 13, {{0, me + Vec3(4, 1.8f, 6), head}, {7, me + Vec3(2.8f, 1.5f, 4.2f), head}});
    s.shot(13, 21, {{0, me + Vec3(-2.6f, 1.5f, 3.2f), me + Vec3(0, 0.9f, 0)}, {8, me + Vec3(-1.8f, 1.3f, 2.4f), me}});
    s.shot(21, kArrestLength, {{0, me + Vec3(5, 3, 8), head}, {8, me + Vec3(8, 8, 15), ledTo}});

    cut.caption("Police cars pull up in front of the station.", 0.4f, 5.5f);
    cut.caption("Sheriff: Police! Stay where you are, officer! Hands where we can see them!", 6.2f, 12.5f);
    cut.caption("Sheriff: You are under arrest for hurting the people you swore to protect.", 14.2f, 20.5f);
    cut.caption("They lead you away in cuffs.", 21.8f, 28.5f);
    s.say("ArrestStop", 6.4f);
    s.say("ArrestRights", 14.4f);
    showCaptions(rig, cut);
    return root;
}

void ArrestWatch::update() { lens->setEnabled(gm->Arrested); }

void buildArrestWatch(Rig& rig) {
    World& w = rig.w;
    World::BuildScope scope(w);
    Object& eye = w.create("ArrestWatch");
    const Vec3 from = kArrestSpot + Vec3(-16, 10, 26), at = kArrestSpot + Vec3(6, 1, 0);
    eye.transform().setPositionAndRotation(from, lookRotation(at - from));
    Camera& lens = eye.add<Camera>();
    lens.farClip = city::kViewDistance;
    lens.fieldOfView = 50;
    // Over the fallback views, under the player's own cameras and the cut scenes.
    lens.priority = 2;
    lens.setEnabled(false);
    auto& watch = eye.add<ArrestWatch>();
    watch.gm = *rig.GM;
    watch.lens = lens;
}

}  // namespace game::gameplay::penalties
