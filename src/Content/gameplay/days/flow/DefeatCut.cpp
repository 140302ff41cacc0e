// The defeat cut scene: back at the station after a lost day, the officer sinks to his knees by the sheriff's car,
// the chief walks over and tells him to try again, and he gets up as the camera draws away.
#include "Content/animations/PeopleAnimations.h"
#include "Content/gameplay/days/flow/Flow.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/models/People.h"
#include "Content/models/PeopleFigure.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"

namespace game::gameplay::flow {

using namespace eng;
using intro::Stage;

namespace {

constexpr float kLength = 11.5f;

// The chief in his grey suit and tie, a head of grey hair.
Object& chief(World& w) {
    people::Look l;
    l.name = "Chief";
    l.skin = Color::hex(0xC68E63);
    l.hair = Color::hex(0xB8B8B8);
    l.shirt = l.sleeves = Color::hex(0x59606B);
    l.legs = Color::hex(0x3E434B);
    l.shoes = l.belt = Color::hex(0x1E1E22);
    l.hat = l.hair;
    l.accent = Color::hex(0xB3262B);
    l.face = people::Face::Moustache;
    l.extras = people::kBadge;
    l.girth = 1.08f;
    return people::person(w, "Chief", l, anim::personStates());
}

}  // namespace

Object& buildDefeatCut(Rig& rig) {
    World& w = rig.w;
    Object& root = w.create("DeafeatCut");
    root.setActive(false);
    auto& cut = root.add<Timeline>();
    cut.duration = kLength;
    Object& eye = w.create("DefeatCamera", &root);
    auto& camera = eye.add<Camera>();
    camera.nearClip = 0.15f;
    camera.fieldOfView = 48;
    camera.setEnabled(false);

    Stage s{w, *rig.city, root, cut, camera};
    Object& set = s.set("Defeat_Set", 0, kLength);
    const Vec3 car = rig.city->sheriffSpot->transform().position();
    const Vec3 officerAt = car + Vec3(1.0f, 0, 5.6f);
    const Vec3 chiefFrom = car + Vec3(-7, 0, 9), chiefTo = car + Vec3(-0.6f, 0, 6.4f);
    Object& rookie = s.place(people::officer(w), set, officerAt, 200);
    Object& boss = s.place(chief(w), set, chiefFrom, intro::yawTowards(chiefFrom, chiefTo));
    rookie.name = "Defeat_Officer";
    boss.name = "Defeat_Chief";
    s.light(set, officerAt + Vec3(-1, 3.6f, 2.5f));

    s.act(rookie, "Kneel", 0, 0);
    s.act(boss, "Walk", 3.2f, 0.2f);
    cut.move(boss, Stage::straight(chiefFrom, chiefTo, intro::yawTowards(chiefFrom, chiefTo), 3.2f, 6));
    s.act(boss, "Talk", 6);
    s.act(rookie, "Listen", 8.6f, 0.5f);
    s.act(boss, "Idle", 10.4f);

    const Vec3 head = officerAt + Vec3(0, 1.0f, 0);
    s.shot(0, 4, {{0, officerAt + Vec3(5, 2.6f, 9), head}, {4, officerAt + Vec3(3, 1.6f, 5.5f), head}});
    s.shot(4, 8.5f,
           {{0, officerAt + Vec3(-1.5f, 1.7f, 6.5f), (officerAt + chiefTo) * 0.5f + Vec3(0, 1.3f, 0)},
            {4.5f, officerAt + Vec3(1.5f, 1.6f, 5.0f), chiefTo + Vec3(0, 1.5f, 0)}});
    s.shot(8.5f, kLength, {{0, officerAt + Vec3(2.5f, 1.8f, 4.5f), head}, {3, officerAt + Vec3(6, 5.5f, 14), head}});

    cut.caption("The day is lost.", 0.4f, 3.6f);
    cut.caption("Chief: That was not good enough, officer.", 6.1f, 8.2f);
    cut.caption("Chief: Look closer, think it through, and try again.", 8.3f, 11.2f);
    s.say("DefeatChief", 6.1f);
    showCaptions(rig, cut);
    return root;
}

}  // namespace game::gameplay::flow
