// The station's shots: the building across the avenue, the sheriff briefing the officer by his car, the garage's
// nine vehicles, and the officer setting out at the end.
#include "Content/animations/PeopleAnimations.h"
#include "Content/gameplay/intro/IntroShots.h"
#include "Content/models/People.h"
#include "Content/models/PeopleFigure.h"
#include "Content/models/Vehicles.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace game::gameplay::intro {

using namespace eng;

namespace {

Vec3 at(const Ref<Object>& marker) { return marker->transform().position(); }

// Where the briefing stands: before the nose of the sheriff's car, on the forecourt.
struct Briefing {
    Vec3 sheriff, officer;
};
Briefing briefingSpots(const city::CityHandles& c) {
    const Vec3 car = at(c.sheriffSpot);
    return {car + Vec3(-1.3f, 0, 5.4f), car + Vec3(1.0f, 0, 5.4f)};
}

// The garage's vehicles and the sheriff's car: seen from the station shot to the garage shot, and again at the end
// with the first bay empty, since its cruiser has gone out on the forecourt.
void parkedVehicles(Stage& s) {
    Object& firstBay = s.set("Intro_FirstBay", kCuts[2], kCuts[6]);
    Object& bays = s.set("Intro_Garage", kCuts[2], kCuts[6]);
    s.cut.activate(bays, kCuts[9], kCuts[10]);
    for (size_t k = 0; k < s.city.garageSpots.size(); ++k)
        vehicles::policeModel(s.w, int(k) + 1, at(s.city.garageSpots[k]), 0, k == 0 ? &firstBay : &bays);
    vehicles::policeModel(s.w, 2, at(s.city.sheriffSpot), 0, &bays);
}

}  // namespace

void station(Stage& s, float start, float end) {
    parkedVehicles(s);
    // From across the avenue the camera rises a little and slides towards the station's lit front.
    const Vec3 car = at(s.city.sheriffSpot);
    const Vec3 front = car + Vec3(26, 4, -1);
    s.shot(start, end,
           {{0, car + Vec3(-6, 2.2f, 23), front + Vec3(-8, 0, 0)}, {end - start, car + Vec3(14, 4.5f, 22), front}});
    s.cut.caption("This is your police station.", start + 0.5f, end - 0.3f);
}

void briefing(Stage& s, float start, float end) {
    Object& set = s.set("Intro_Briefing", start, kCuts[5]);
    const Briefing b = briefingSpots(s.city);
    Object& boss = s.place(people::sheriff(s.w), set, b.sheriff, yawTowards(b.sheriff, b.officer));
    Object& rookie = s.place(people::officer(s.w), set, b.officer, yawTowards(b.officer, b.sheriff));
    s.light(set, (b.sheriff + b.officer) * 0.5f + Vec3(0, 3.6f, 2.5f));
    boss.name = "Intro_Sheriff";
    rookie.name = "Intro_Officer";
    s.act(boss, "Idle", start, 0);
    s.act(rookie, "Listen", start, 0);
    s.act(boss, "Talk", start + 1.2f);
    s.act(boss, "Idle", start + 5.6f);
    s.say("IntroSheriff1", start + 1.3f);
    // From the pavement, square on to the pair, with the sheriff's car and the garage behind them.
    const Vec3 mid = (b.sheriff + b.officer) * 0.5f;
    s.shot(start, end,
           {{0, mid + Vec3(-1.5f, 1.7f, 6.8f), mid + Vec3(0, 1.2f, 0)},
            {end - start, mid + Vec3(0.6f, 1.6f, 4.4f), mid + Vec3(0, 1.3f, 0)}});
    s.cut.caption("The sheriff has your first orders.", start + 0.6f, end - 0.3f);
}

void answer(Stage& s, float start, float end) {
    const Briefing b = briefingSpots(s.city);
    Object& set = *s.root.find("Intro_Briefing");
    Object& boss = *set.find("Intro_Sheriff");
    Object& rookie = *set.find("Intro_Officer");
    s.act(rookie, "Talk2", start + 0.1f);
    s.say("IntroOfficer1", start + 0.2f);
    s.act(rookie, "Listen", start + 2.4f);
    s.act(boss, "Talk", start + 2.4f);
    s.say("IntroSheriff2", start + 2.5f);
    // Over the sheriff's shoulder onto the officer's face.
    const Vec3 side = glm::normalize(b.officer - b.sheriff);
    const Vec3 across = Vec3(-side.z, 0, side.x);
    const Vec3 face = b.officer + Vec3(0, 1.62f, 0);
    s.shot(start, end,
           {{0, b.sheriff - side * 1.9f + across * 1.2f + Vec3(0, 1.9f, 0), face},
            {end - start, b.sheriff - side * 1.5f + across * 1.05f + Vec3(0, 1.85f, 0), face}});
    s.cut.caption("Five days. Five cases. One city to keep safe.", start + 0.3f, end - 0.3f);
}

void garage(Stage& s, float start, float end) {
    Object& set = s.set("Intro_GarageWalk", start, end);
    const Vec3 first = at(s.city.garageSpots.front()), last = at(s.city.garageSpots.back());
    // The officer strolls along the bays' open fronts while the camera tracks past the nine vehicles.
    const Vec3 walkFrom = first + Vec3(2.4f, 0, 6), walkTo = walkFrom + Vec3(10.5f, 0, 0);
    for (size_t k : {1u, 4u, 7u}) s.light(set, at(s.city.garageSpots[k]) + Vec3(0, 4.2f, 3), 11, 1.2f);
    Object& rookie = s.place(people::officer(s.w), set, walkFrom, 90);
    s.act(rookie, "Walk", start, 0);
    s.cut.move(rookie, {{start, walkFrom, fromEuler({0, 90, 0})}, {end, walkTo, fromEuler({0, 90, 0})}});
    s.say("IntroSheriff3", start + 1.0f);
    s.shot(start, end,
           {{0, first + Vec3(-4, 3.0f, 13), first + Vec3(3, 0.6f, 0)},
            {(end - start) * 0.5f, (first + last) * 0.5f + Vec3(-5, 2.8f, 12.5f),
             (first + last) * 0.5f + Vec3(1, 0.7f, 0)},
            {end - start, last + Vec3(-7, 2.6f, 12), last + Vec3(-1, 0.8f, 0)}});
    s.cut.caption("Nine police vehicles wait in the garage.", start + 0.5f, end - 0.3f);
}

void patrol(Stage& s, float start, float end) {
    Object& set = s.set("Intro_Patrol", start, end);
    // The first bay's cruiser stands out on the forecourt, lights going, its driver beside it.
    const Vec3 bay = at(s.city.garageSpots.front());
    const Vec3 carAt = bay + Vec3(0.6f, 0, 9.5f);
    Object& car = *vehicles::policeModel(s.w, 1, carAt, 0, &set);
    vehicles::setHeadLights(car, true);
    s.blink(car, start, end);
    const Vec3 standAt = carAt + Vec3(1.9f, 0, 0.4f);
    Object& rookie = s.place(people::officer(s.w), set, standAt, 20);
    s.act(rookie, "Idle", start, 0);
    s.act(rookie, "Wave", start + 0.6f);
    s.act(rookie, "Idle", start + 3.2f);
    s.say("IntroOfficer2", start + 0.5f);
    // Close on the officer, then up and back until the city's lights fill the screen.
    const Vec3 face = standAt + Vec3(0, 1.6f, 0);
    s.shot(start, end,
           {{0, standAt + Vec3(0.9f, 1.7f, 4.2f), face},
            {2.2f, standAt + Vec3(3, 3.5f, 9), face + Vec3(-1, 0, 0)},
            {end - start, standAt + Vec3(8, 30, 16), standAt + Vec3(-30, 2, -40)}});
    s.cut.caption("Your beat starts now, officer.", start + 0.4f, end - 0.2f);
}

}  // namespace game::gameplay::intro
