// Day 2's opening cut scene, 36 s: the radio call over the eastern avenue, the thieves loading the truck, their boss
// hurrying them, the officer answering by the off-roader, the helicopter over the truck, and the car waiting.
#include <iterator>

#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/models/People.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"

namespace game::gameplay::chase {

using namespace eng;
using intro::Stage;

namespace {

constexpr float kLength = 36;
// Shot i of kShots runs from kCuts[i] to kCuts[i + 1], so loading plays from 6 to 13 s. The last
// entry is kLength, which makes the final shot end together with the timeline.
constexpr float kCuts[] = {0, 6, 13, 19, 26, 32, kLength};
// The same spot as kTruckStart in the chase, so the truck of the film stands where the truck of
// the mission waits. Moving one without the other makes the truck jump when play begins.
constexpr Vec3 kTruck{300, 0, kAvenueLane};
constexpr float kPavement = city::kKerbHeight;
// The southern pavement of the avenue, where the crates stand.
constexpr float kPavementZ = -city::roadHalfWidth(city::kMainLine) - 1.6f;

// Built on the first call and shared by every crate. It is plain white because the wood colours
// are given to the boxes of the mesh.
const MaterialPtr& crateMaterial() {
    static const MaterialPtr m = std::make_shared<Material>("Crate", Color(1, 1, 1));
    return m;
}

// `at` is the middle of the crate in world space, whatever the parent. To stand on a surface, a
// crate needs half its size added to the height, which is 0.4 for the default 0.8.
Object& crate(World& w, Object& parent, Vec3 at, float size = 0.8f) {
    Object& o = w.create("Crate", &parent);
    o.transform().setPosition(at);
    MeshBuilder b("Crate");
    b.box(Vec3(size), Color::hex(0xB07A45), Mat4(1), 0.05f);
    // The band is two per cent wider than the crate, 0.816 against 0.8, so it stands 8 mm proud of
    // each side instead of sharing a surface with it.
    b.box({size * 1.02f, size * 0.16f, size * 1.02f}, Color::hex(0x7C5230), Mat4(1), 0.02f);
    o.add<MeshRenderer>(b.build(), crateMaterial());
    return o;
}

// Like the other shots, this one builds its own set, shown from `start` to `end`, and adds its
// camera, voices and captions to the timeline that all of them share.
void radioCall(Stage& s, float start, float end) {
    Object& set = s.set("Day2Cut_Air", start, end);
    Object& heli = helicopter(s.w, set);
    s.cut.move(heli, Stage::straight({170, 40, -40}, {262, 32, -14}, 70, start, end));
    // Camera keys count from the start of the shot, hence 0 and end - start, while moves, acts,
    // voices and captions take times of the whole cut scene.
    s.shot(start, end, {{0, {175, 62, -95}, {290, 0, -5}}, {end - start, {205, 48, -62}, {290, 0, -5}}});
    s.say("ChaseRadio", start + 0.4f);
    s.cut.caption("Radio: All units! A stolen truck is loading up on the eastern avenue.", start + 0.3f, end - 0.2f);
}

void loading(Stage& s, float start, float end) {
    Object& set = s.set("Day2Cut_Loading", start, end);
    // Each set that shows the truck builds its own copy. Place, heading 90 and paint 4 must stay
    // alike in all of them, and match the chase's truck, or the truck changes from shot to shot.
    vehicles::civilianModel(s.w, vehicles::Civilian::Truck, 4, kTruck, 90, &set);
    // The middles stand at x 292.5, 293.5 and 294.5, which leaves 0.2 between crates 0.8 wide.
    for (int i = 0; i < 3; ++i) crate(s.w, set, {292.5f + 1.0f * float(i), kPavement + 0.4f, kPavementZ - 0.6f});
    // 1.2 is one crate's height plus half of another, and x 293 is midway between the first two,
    // so this crate rests across both.
    crate(s.w, set, {293, kPavement + 1.2f, kPavementZ - 0.6f});
    // One carries a crate from the stack to the tailgate, the other takes them in.
    const Vec3 from{291.5f, kPavement, kPavementZ + 0.6f}, to{294.6f, 0, kAvenueLane};
    Object& carrier = s.place(people::gangster(s.w, 1), set, from, 0);
    // The walk lasts four seconds, from 6.5 to 10.5 s of the film. The "Walk" and "Idle" acts
    // below use the same two times; if they drift apart, he slides or steps on the spot.
    s.cut.move(carrier, Stage::straight(from, to, intro::yawTowards(from, to), start + 0.5f, start + 4.5f));
    s.act(carrier, "Walk", start + 0.5f, 0);
    s.act(carrier, "Idle", start + 4.5f);
    Object& load = crate(s.w, carrier, {0, 1.15f, 0.45f}, 0.6f);
    // crate() placed the load in world space, so its place is set again relative to the carrier.
    // Being his child, it then travels with him, held at chest height in front.
    load.transform().setLocalPosition({0, 1.15f, 0.45f});
    Object& helper = s.place(people::gangster(s.w, 2), set, {295.2f, 0, kAvenueLane - 1.8f}, -60);
    s.act(helper, "Wave", start + 1, 0.3f);
    const Vec3 look{294.5f, 1.2f, kAvenueLane - 1.5f};
    s.shot(start, end, {{0, {285.5f, 1.9f, -12.5f}, look}, {end - start, {287.5f, 1.6f, -11}, look}});
    s.cut.caption("The thieves load the last crates of stolen goods.", start + 0.4f, end - 0.3f);
}

void boss(Stage& s, float start, float end) {
    Object& set = s.set("Day2Cut_Boss", start, end);
    vehicles::civilianModel(s.w, vehicles::Civilian::Truck, 4, kTruck, 90, &set);
    const Vec3 at{302.5f, kPavement, kPavementZ + 0.4f};
    Object& gangBoss = s.place(people::gangster(s.w, 3), set, at, -30);
    s.act(gangBoss, "Threat", start + 0.3f);
    s.act(gangBoss, "Taunt", start + 3.2f);
    // Eye level of a figure, 1.55 above its feet. The camera's eye and look point are both
    // measured from it, so the framing follows if `at` changes.
    const Vec3 head = at + Vec3(0, 1.55f, 0);
    s.shot(start, end,
           {{0, head + Vec3(-2.4f, -0.1f, -3.2f), head}, {end - start, head + Vec3(-1.6f, 0, -2.4f), head}});
    s.say("ChaseBoss", start + 0.5f);
    s.cut.caption("Boss: Move it! The cops are coming!", start + 0.4f, end - 0.3f);
}

void officer(Stage& s, float start, float end) {
    Object& set = s.set("Day2Cut_Officer", start, end);
    vehicles::policeModel(s.w, 8, kCarSpot, 90, &set);
    Object& cop = s.place(people::officer(s.w), set, kStart, 60);
    s.act(cop, "Talk", start + 0.4f);
    const Vec3 head = kStart + Vec3(0, 1.55f, 0);
    s.shot(start, end,
           {{0, head + Vec3(4.5f, 0.3f, -3.8f), head}, {end - start, head + Vec3(3.2f, 0.1f, -2.6f), head}});
    s.say("ChaseOfficer", start + 0.6f);
    s.cut.caption("You: Copy that. I'm on the avenue. I'll take the Off-roader.", start + 0.4f, end - 0.3f);
}

void airUnit(Stage& s, float start, float end) {
    Object& set = s.set("Day2Cut_AirUnit", start, end);
    vehicles::civilianModel(s.w, vehicles::Civilian::Truck, 4, kTruck, 90, &set);
    Object& heli = helicopter(s.w, set);
    // The helicopter comes in over the truck; the camera stands back on the road to hold both in the frame.
    s.cut.move(heli, Stage::straight(kTruck + Vec3(-10, 14, 6), kTruck + Vec3(0, 13, 4), 90, start, end));
    // The look point is 7 m up, about half the helicopter's height of 13 to 14 m, and it slides
    // forward 4 m just as the camera does.
    s.shot(start, end,
           {{0, kTruck + Vec3(-24, 2.5f, -4.5f), kTruck + Vec3(-6, 7, 0)},
            {end - start, kTruck + Vec3(-20, 2.2f, -4.5f), kTruck + Vec3(-2, 7, 0)}});
    s.say("ChaseAir", start + 0.4f);
    s.cut.caption("Air unit: Eyes on the truck. Don't let it leave the city!", start + 0.3f, end - 0.2f);
}

void ready(Stage& s, float start, float end) {
    Object& set = s.set("Day2Cut_Ready", start, end);
    Object& car = *vehicles::policeModel(s.w, 8, kCarSpot, 90, &set);
    s.blink(car, start, end);
    // The car faces along +x, so a point 40 m that way looks down the avenue past its nose while
    // the camera draws back and climbs from 1.5 to 6.5 m.
    const Vec3 ahead = kCarSpot + Vec3(40, 1, 0);
    s.shot(start, end,
           {{0, kCarSpot + Vec3(-7, 1.5f, -1.5f), ahead}, {end - start, kCarSpot + Vec3(-10, 6.5f, -0.5f), ahead}});
    s.cut.caption("Catch the truck before it gets out of the city!", start + 0.2f, end - 0.2f);
}

using Shot = void (*)(Stage&, float, float);
constexpr Shot kShots[] = {radioCall, loading, boss, officer, airUnit, ready};
// Six shots need seven cuts. Without this check, an extra shot would make the loop in
// buildTruckOpening read past the end of kCuts.
static_assert(std::size(kShots) + 1 == std::size(kCuts), "one shot between each pair of cuts");

}  // namespace

// The root is returned switched off, so building the film does not start it. buildTruckChase
// stores it as the cut scene of day 2.
Object& buildTruckOpening(Rig& rig, Object& parent) {
    World& w = rig.w;
    World::BuildScope scope(w);
    Object& root = w.create("Day2Opening", &parent);
    root.setActive(false);
    auto& cut = root.add<Timeline>();
    cut.duration = kLength;
    Camera& camera = intro::cutCamera(w, root);
    // The free-roam HUD has no place over the film; it is back when the cut scene goes.
    auto& away = root.add<HideWhileOn>();
    away.hide.push_back(rig.GameUI);
    Stage stage{w, *rig.city, root, cut, camera};
    for (size_t i = 0; i < std::size(kShots); ++i) kShots[i](stage, kCuts[i], kCuts[i + 1]);
    // Comes after the loop, once every shot has put its captions on the timeline.
    showCaptions(rig, cut);
    return root;
}

}  // namespace game::gameplay::chase
