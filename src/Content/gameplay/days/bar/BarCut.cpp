// Day 5's opening cut scene, 70 s: the bar at night from across the avenue, the man lying in the alley behind it,
// the back door the killer went in by, the sheriff's orders, the four people inside one by one, and the officer
// walking up to the door.
#include <iterator>
#include <memory>

#include "Content/animations/PeopleAnimations.h"
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/days/bar/BarDay.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/models/People.h"
#include "Content/models/PeopleFigure.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"

namespace game::gameplay::bar {

using namespace eng;
using intro::cutCamera;
using intro::Stage;
using intro::yawTowards;

namespace {

// The start and end of every shot; the last is the cut scene's length, which the controller holds before the day.
constexpr float kCuts[] = {0, 8, 17, 26, 34, 42, 50, 57, 64, 70};
constexpr float kLength = 70;
static_assert(kCuts[std::size(kCuts) - 1] == kLength, "the shots fill the cut scene");

// The man in the alley lies as a fall leaves a body, from the first frame he is seen.
Object& victim(World& w) {
    Object& v = people::walker(w, 1);
    const ClipPtr death = anim::personStates()->find("Death")->clip;
    auto lying = std::make_shared<AnimationClip>("Lying", true);
    lying->key(0, death->sample(death->length())).key(1, death->sample(death->length()));
    auto states = std::make_shared<AnimatorController>();
    states->addState("Lying", lying);
    v.find("Model")->get<Animator>()->controller = states;
    return v;
}

// Yellow tape on four posts round the place where he lies.
void tape(World& w, Object& set, Vec3 middle, Vec2 half) {
    MeshBuilder b("BarCutTape");
    const Vec3 corners[4] = {middle + Vec3(-half.x, 0, -half.y), middle + Vec3(half.x, 0, -half.y),
                             middle + Vec3(half.x, 0, half.y), middle + Vec3(-half.x, 0, half.y)};
    for (int i = 0; i < 4; ++i) {
        const Vec3 a = corners[i], c = corners[(i + 1) % 4];
        b.cylinder(0.04f, 0.04f, 1.0f, 6, Color::hex(0xE5484D), place(a + Vec3(0, 0.5f, 0)));
        const Vec3 mid = (a + c) * 0.5f + Vec3(0, 0.9f, 0);
        const float len = glm::length(c - a);
        b.box({0.02f, 0.07f, len}, Color::hex(0xF5C542), place(mid, {0, yawTowards(a, c), 0}));
    }
    Object& o = w.create("Tape", &set);
    o.add<MeshRenderer>(b.build(), people::personMaterial());
}

Vec3 eye(Vec3 at, float up) { return at + Vec3(0, up, 0); }

}  // namespace

Object& buildBarCut(Rig& rig, const BarPlaces& at, const BarSet& bar) {
    World& w = rig.w;
    Object& root = w.create("Day5Cut");
    root.setActive(false);
    auto& cut = root.add<Timeline>();
    cut.duration = kLength;
    Camera& camera = cutCamera(w, root);
    Stage s{w, *rig.city, root, cut, camera};

    // A cruiser at the kerb before the bar, lights going: out front at the start and at the end.
    const Vec3 door = at.doorway;
    const Vec3 kerb{door.x + 4.5f, 0, door.z - 6.3f};
    Object& front = s.set("Day5Cut_Front", kCuts[0], kCuts[1]);
    cut.activate(front, kCuts[8], kCuts[9]);
    Object& cruiser = *vehicles::policeModel(w, 1, kerb, 90, &front);
    vehicles::setHeadLights(cruiser, true);
    s.blink(cruiser, kCuts[0], kCuts[1]);
    s.blink(cruiser, kCuts[8], kCuts[9]);

    // 1. Across the avenue, the sign over the door.
    s.shot(kCuts[0], kCuts[1],
           {{0, Vec3(door.x - 6, 4.2f, door.z - 17), door + Vec3(2, 2.6f, 0)},
            {kCuts[1] - kCuts[0], Vec3(door.x - 1, 2.4f, door.z - 9), door + Vec3(1, 2.8f, 0)}});
    s.say("BarCutRadio", kCuts[0] + 1.0f);
    cut.caption("Ten o'clock, at the bar on the main avenue.", kCuts[0] + 0.6f, kCuts[1] - 0.3f);

    // 2-4. The alley behind: the man lying inside the tape, the sheriff over him, the back door, the orders.
    const Vec3 back = at.backDoor + Vec3(0, 0, 0.6f);
    const Vec3 body = back + Vec3(-3.0f, 0, 3.2f);
    Object& alley = s.set("Day5Cut_Alley", kCuts[1], kCuts[4]);
    Object& man = s.place(victim(w), alley, body, 100);
    man.name = "Day5Cut_Victim";
    tape(w, alley, body + Vec3(0.4f, 0, 0), {1.8f, 1.5f});
    s.light(alley, body + Vec3(0, 4, 0), 9, 1.4f);
    const Vec3 boss = body + Vec3(2.6f, 0, 0.4f);
    Object& chief = s.place(people::sheriff(w), alley, boss, yawTowards(boss, body));
    chief.name = "Day5Cut_Sheriff";
    s.act(chief, "Idle", kCuts[1], 0);
    s.act(chief, "Talk", kCuts[1] + 1.0f);
    s.act(chief, "Idle", kCuts[1] + 4.5f);
    s.say("BarCutSheriff1", kCuts[1] + 1.1f);
    s.shot(kCuts[1], kCuts[2],
           {{0, eye(body + Vec3(-4.5f, 0, 5.5f), 3.2f), eye(body, 0.4f)},
            {kCuts[2] - kCuts[1], eye(body + Vec3(-2.0f, 0, 4.6f), 2.2f), eye(body + Vec3(1.2f, 0, 0), 0.8f)}});
    cut.caption("Behind the bar, a man lies stabbed.", kCuts[1] + 0.5f, kCuts[2] - 0.3f);

    s.act(chief, "Talk", kCuts[2] + 0.8f);
    s.act(chief, "Idle", kCuts[2] + 4.4f);
    s.say("BarCutSheriff2", kCuts[2] + 0.9f);
    s.shot(kCuts[2], kCuts[3],
           {{0, eye(back + Vec3(1.5f, 0, 7.5f), 2.0f), eye(back, 1.6f)},
            {kCuts[3] - kCuts[2], eye(back + Vec3(0.4f, 0, 3.6f), 1.7f), eye(back, 1.5f)}});
    cut.caption("The killer went back in through the bar's back door.", kCuts[2] + 0.5f, kCuts[3] - 0.3f);

    const Vec3 rookieAt = boss + Vec3(0.2f, 0, 1.7f);
    Object& rookie = s.place(people::officer(w), alley, rookieAt, yawTowards(rookieAt, boss));
    rookie.name = "Day5Cut_Officer";
    cut.activate(rookie, kCuts[3], kCuts[4]);
    s.act(rookie, "Listen", kCuts[3], 0);
    s.act(chief, "Talk", kCuts[3] + 0.4f);
    s.act(chief, "Idle", kCuts[3] + 4.0f);
    s.say("BarCutSheriff3", kCuts[3] + 0.5f);
    s.act(rookie, "Talk2", kCuts[3] + 4.6f);
    s.say("BarCutOfficer", kCuts[3] + 4.7f);
    const Vec3 pair = (boss + rookieAt) * 0.5f;
    s.shot(kCuts[3], kCuts[4],
           {{0, eye(pair + Vec3(-3.8f, 0, 1.2f), 1.8f), eye(pair, 1.4f)},
            {kCuts[4] - kCuts[3], eye(pair + Vec3(-2.6f, 0, 0.2f), 1.7f), eye(pair, 1.5f)}});
    cut.caption("Four people inside had the chance. Find the one who is lying.", kCuts[3] + 0.4f, kCuts[4] - 0.3f);

    // 5-8. Inside, the four, while the other patrons carry on around them.
    cut.activate(*bar.civils, kCuts[4], kCuts[8]);
    struct Look {
        Vec3 from, to;
        float up;
        const char* caption;
    };
    const Look looks[4] = {
        {at.at(-1.6f, -3.8f), at.at(-2.4f, -2.9f), 1.55f, "A regular, leaning on the counter with his drink."},
        {at.at(0.2f, -2.4f), at.at(1.0f, -1.7f), 1.55f, "The bartender, behind his counter."},
        {at.at(-2.6f, -6.2f), at.at(-3.6f, -7.0f), 1.1f, "A dancer, under the mirror ball."},
        {at.at(6.6f, -4.6f), at.at(7.9f, -4.0f), 1.15f, "A woman at the corner table, by the back door."},
    };
    for (int i = 0; i < 4; ++i) {
        const float start = kCuts[4 + i], end = kCuts[5 + i];
        const Vec3 who = bar.suspects[size_t(i)]->transform().position();
        const Look& l = looks[i];
        s.shot(start, end, {{0, eye(l.from, 1.75f), eye(who, l.up)}, {end - start, eye(l.to, 1.6f), eye(who, l.up)}});
        cut.caption(l.caption, start + 0.4f, end - 0.3f);
    }

    // 9. Out front again: the officer walks from the cruiser to the door.
    const Vec3 walkFrom = kerb + Vec3(-1.5f, 0.2f, 2.2f), walkTo = door + Vec3(0, 0, -1.6f);
    Object& arriving = s.place(people::officer(w), front, walkFrom, yawTowards(walkFrom, walkTo));
    arriving.name = "Day5Cut_Arriving";
    cut.activate(arriving, kCuts[8], kCuts[9]);
    s.act(arriving, "Walk", kCuts[8], 0);
    s.act(arriving, "Idle", kCuts[8] + 4.6f);
    cut.move(arriving, Stage::straight(walkFrom, walkTo, yawTowards(walkFrom, walkTo), kCuts[8], kCuts[8] + 4.6f));
    s.shot(kCuts[8], kCuts[9],
           {{0, eye(door + Vec3(-4.5f, 0, -7.5f), 2.4f), eye(walkFrom, 1.2f)},
            {kCuts[9] - kCuts[8], eye(door + Vec3(-2.2f, 0, -5.8f), 2.0f), eye(door, 1.8f)}});
    cut.caption("Ask where they were at ten. Then name the killer.", kCuts[8] + 0.4f, kCuts[9] - 0.2f);

    showCaptions(rig, cut);
    return root;
}

}  // namespace game::gameplay::bar
