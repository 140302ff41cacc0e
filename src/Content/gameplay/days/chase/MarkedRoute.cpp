// Day 3 in the city: the sports car behind its ring, the green line up the eastern streets to the witness outside
// the market, the closed streets off the way (red barriers: driving past one loses the day), and after the witness
// gets in, the second line back to the police station.
#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/models/Vehicles.h"
#include "Content/screens/Theme.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/missions/Day2Initializer.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/TRuckTrigg.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/missions/truckHit.h"

namespace game::gameplay::chase {

using namespace eng;
namespace pal = screens::palette;

namespace {

// The witness waits outside the market on the street along z = 120, in the lane heading west; the route's end is
// across the avenue from the station's forecourt.
constexpr Vec3 kStation{40, 0, -city::kLaneWidth * 1.5f};

// The streets off the way, each closed a little past its junction: where, which way the street runs (0 along x, 90
// along z), and how wide its road is.
struct Closure {
    Vec3 at;
    float yaw;
    float roadHalf;
};
constexpr float kSide = city::roadHalfWidth(1), kAvenue = city::roadHalfWidth(city::kMainLine);
constexpr Closure kClosures[] = {
    {{196, 0, 0}, 0, kAvenue},   // back west along the avenue, behind the start
    {{257, 0, 0}, 0, kAvenue},   // on east along the avenue
    {{240, 0, -18}, 90, kSide},  // south at the first corner
    {{240, 0, 137}, 90, kSide},  // north at the second corner
    {{257, 0, 120}, 0, kSide},   // east at the second corner
    {{120, 0, 137}, 90, kSide},  // north at the third corner
    {{103, 0, 120}, 0, kSide},   // west at the third corner
    {{138, 0, 0}, 0, kAvenue},   // east at the avenue, on the way back
    {{120, 0, -18}, 90, kSide},  // south across the avenue
};

// A barrier on each kerb, striped red and white with a no-entry sign, and a red band across the road between them.
MeshPtr closureMesh(float roadHalf) {
    MeshBuilder b("Closure");
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * (roadHalf - 0.5f);
        for (int k = 0; k < 4; ++k) {
            const Color c = k % 2 ? pal::white : pal::red;
            b.box({0.25f, 0.28f, 0.55f}, c, place({0, 0.9f, z + (float(k) - 1.5f) * 0.55f * -side}), 0.03f);
        }
        for (float dz : {-0.8f, 0.8f}) b.box({0.12f, 1.0f, 0.12f}, pal::slate, place({0, 0.5f, z + dz}));
        b.cylinder(0.05f, 0.05f, 2.2f, 8, pal::slate, place({0, 1.1f, z}));
        b.cylinder(0.42f, 0.42f, 0.06f, 16, pal::red, place({0, 2.3f, z}, {0, 0, 90}));
        b.box({0.08f, 0.12f, 0.5f}, pal::white, place({0, 2.3f, z}));
    }
    b.box({0.9f, 0.03f, roadHalf * 2}, pal::red.withAlpha(1), place({0, 0.02f, 0}));
    return b.build();
}

}  // namespace

void buildMarkedRoute(Rig& rig, ChaseParts& parts) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    VehiclePicker& vp = *rig.VP;

    Object& day = w.create("Day3Data", parts.root.get());
    day.setActive(false);
    rig.dayData[2] = &day;

    Object& rcc = w.create("Day3RCC", &day);
    MissionCar lambo = missionCar(rig, 9, "Lambo", "LamboMap", rcc, false);
    gm.Lambo = lambo.car;
    gm.LamboMap = lambo.map;
    Object& dummy = *vehicles::policeModel(w, 9, kCarSpot, 90, &day);
    dummy.name = "Day3DummyVan";

    // The goals: the witness's stop, on from the car's handover; the station, on after the witness is aboard.
    Object& pickUp = beacon(w, "D3", kWitnessStop, kWitnessGold, "person_pin_circle", day);
    pickUp.tag = "D3";
    pickUp.add<BoxCollider>(Vec3(16, kGoalHeight, 8), Vec3(0, kGoalHeight / 2, -city::kLaneWidth / 2)).setTrigger(true);
    pickUp.setActive(false);
    Object& station = beacon(w, "D3FinalCol", kStation, kRouteGreen, "local_police", day);
    station.tag = "D3FinalC";
    station.add<BoxCollider>(Vec3(16, kGoalHeight, 15), Vec3(0, kGoalHeight / 2, city::kLaneWidth * 1.5f))
        .setTrigger(true);
    station.setActive(false);

    // Both stops are come to heading west, the witness's in the street's one lane, the station's in the avenue's
    // outer lane.
    aheadSign(w, "WitnessAhead", kWitnessStop + Vec3(30, 0, 0), -90, kSide + city::kLaneWidth / 2,
              kSide - city::kLaneWidth / 2, kWitnessGold, day);
    aheadSign(w, "StationAhead", {75, 0, city::kLaneWidth * 1.5f}, -90, kAvenue + city::kLaneWidth * 1.5f,
              kAvenue - city::kLaneWidth * 1.5f, kRouteGreen, day);
    overviewCamera(w, day, {205, 40, 60}, {150, 0, 60});

    static const MaterialPtr paint = std::make_shared<Material>("Closure", Color(1, 1, 1));
    for (const Closure& c : kClosures) {
        Object& closed = zone(w, "FailCollider", "FailCollider", c.at, {3, kGoalHeight, c.roadHalf * 2}, c.yaw, day);
        Object& look = w.create("Barrier", &closed);
        look.add<MeshRenderer>(closureMesh(c.roadHalf), paint);
    }

    gm.Day3_Route1 = &routeLine(rig, "Day3_Route1", kCarSpot, kWitnessStop, kRouteGreen, *parts.root);
    gm.Day3_Route2 = &routeLine(rig, "Day3_Route2", kWitnessStop, kStation, kRouteGreen, *parts.root);

    Object& wheel = w.create("Day3Wheel", &day);
    wheel.setActive(false);
    auto& take = wheel.add<TakeTheWheel>();
    take.picker = rig.VP;
    take.officer = rig.MainPlayer;
    take.restSpot = rig.PlayerRestLocation;
    take.officerMark = rig.MI;
    take.camera = rig.carCamera;
    take.cars.push_back(lambo.car);

    Object& ring = carZone(w, "Day3_initializer", kRouteGreen, day);
    auto& choice = ring.add<Day3_initializer>();
    choice.DummyVan = &dummy;
    choice.D3Collider = &pickUp;
    choice.Fader = vp.FadePanel;
    choice.Particle = &ring;
    choice.PlayerItems = parts.PlayerItems;
    choice.CarItems = {rig.CarController, &wheel};
    choice.GM = rig.GM;

    // The line he says when he drives into a closed street, for the moment before the day is lost.
    Object& lost = screens::panel(*parts.canvas, "DAig", pal::ink.withAlpha(0.92f), screens::kRadius);
    lost.get<Widget>()->place({0.5f, 0.5f}, {0, -60}, {900, 200});
    lost.get<Image>()->raycastTarget = false;
    screens::icon(lost, "Icon", "block", pal::red).object().get<Widget>()->place({0, 0.5f}, {30, 0}, {110, 110});
    screens::text(lost, "Text", "You left the marked route! The gang has spotted the witness.", screens::kBody)
        .object()
        .get<Widget>()
        ->stretch(160, 20, 30, 20);
    lost.setActive(false);
    parts.quiet.push_back(&lost);

    Object& cut = buildWitnessCut(rig, day);
    auto& away = cut.add<HideWhileOn>();
    away.hide = {rig.GameUI, rig.CarController->find("DriveCanvas")};
    day.add<LookAhead>().body = rig.controller;
    parts.quiet.push_back(&cut);
    // On the car itself: its body is what enters the goals and the closures.
    truckHit& hit = sceneHit(rig, parts, *lambo.car, rcc);
    hit.D3Cut = &cut;
    hit.D3FinalCol = &station;
    hit.Route1 = gm.Day3_Route1;
    hit.Route2 = gm.Day3_Route2;
    hit.Skip_M3EndBT = &endSkipButton(parts, "Skip_M3EndBT", HANDLER(hit, LateD3));
    auto& fail = lambo.car->add<TRuckTrigg>();
    fail.RCC = &rcc;
    fail.DAig = &lost;
    fail.GM = rig.GM;

    gm.Objective_text[2] =
        "Take the Sport and follow the green line: pick up the witness, then bring him to the police station.";
    gm.ObjSound[2] = w.system<AudioSystem>().library.get("Day3Objective");

    // The opening is a glance at the car waiting at the kerb, from where the officer stands.
    Object& opening = w.create("Day3Opening", parts.root.get());
    opening.setActive(false);
    auto& glance = opening.add<Timeline>();
    glance.duration = 0.5f;
    Camera& eye = intro::cutCamera(w, opening);
    const Vec3 from = kStart + Vec3(-3.5f, 2.2f, -1), look = kCarSpot + Vec3(0, 0.8f, 0);
    glance.shot(eye, 0, glance.duration, {{0, from, lookRotation(look - from)}});
    rig.dayCutScenes[2] = &opening;

    parts.steps.push_back({&day, "Walk into the green ring to take the Sport", rig.MainPlayer, &ring});
    parts.steps.push_back({lambo.car, "Follow the green line to the witness: {} m", lambo.car, &pickUp});
    parts.steps.push_back({gm.Day3_Route2, "Bring the witness to the police station: {} m", lambo.car, &station});
}

}  // namespace game::gameplay::chase
