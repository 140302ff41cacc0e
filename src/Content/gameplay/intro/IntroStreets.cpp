// The street shots: the city from above, a cruiser racing down the avenue, the checkpost holding a car, and the
// villains who prey on the pavements, each staged under a street lamp so the night shows them.
#include <limits>

#include "Content/city/CityLayout.h"
#include "Content/gameplay/intro/IntroShots.h"
#include "Content/models/People.h"
#include "Content/models/Vehicles.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace game::gameplay::intro {

using namespace eng;

namespace {

Vec3 at(const Ref<Object>& marker) { return marker->transform().position(); }

// The bulb of the street lamp nearest to `near`, so that a scene set there stands in its light.
Vec3 lampNear(const city::CityHandles& c, Vec3 near) {
    Vec3 best = near + Vec3(0, 5, 0);
    float bestDistance = std::numeric_limits<float>::max();
    for (const Vec3& b : c.lampBulbs) {
        float d = glm::length(Vec2(b.x - near.x, b.z - near.z));
        if (d < bestDistance) bestDistance = d, best = b;
    }
    return best;
}

// The middle of the pavements beside the avenue that runs along z at x = 0.
constexpr float kAvenueHalf = city::roadHalfWidth(city::kMainLine);
constexpr float kPavementMiddle = kAvenueHalf + city::pavementWidth(city::kMainLine) / 2;
// The outer lane of the avenue along x, for traffic heading +x.
constexpr float kOuterLane = -city::kLaneWidth * 1.5f;

}  // namespace

void skyline(Stage& s, float start, float end) {
    const Vec3 station = at(s.city.sheriffSpot);
    s.shot(start, end,
           {{0, {-250, 105, -290}, station + Vec3(-40, 0, -10)},
            {end - start, {-165, 96, -195}, station + Vec3(-10, 0, -5)}});
    s.cut.caption("Night falls over the city.", start + 0.8f, end - 0.4f);
}

void avenue(Stage& s, float start, float end) {
    Object& set = s.set("Intro_Avenue", start, end);
    const float len = end - start;
    const Vec3 from{-62, kStreet, kOuterLane}, to{22, kStreet, kOuterLane};
    Object& car = *vehicles::policeModel(s.w, 1, from, 90, &set);
    vehicles::setHeadLights(car, true);
    s.cut.move(car, Stage::straight(from, to, 90, start, end));
    s.roll(car, start, end, glm::length(to - from));
    s.blink(car, start, end);
    s.say("PoliceSiren", start + 0.2f, 0.5f);
    // From the crown of the road the camera watches the cruiser come, pass and race away.
    auto carAt = [&](float t) { return from + (to - from) * (t / len) + Vec3(0, 0.9f, 0); };
    const Vec3 eye{-12, 1.1f, 0.8f};
    s.shot(start, end,
           {{0, eye + Vec3(-3, 0, 0), carAt(0)},
            {len * 0.55f, eye + Vec3(-1, 0.1f, 0), carAt(len * 0.55f)},
            {len * 0.8f, eye + Vec3(0, 0.3f, 0), carAt(len * 0.8f) + Vec3(0, 0, 0.3f)},
            {len, eye + Vec3(0.8f, 0.6f, 0), carAt(len)}});
    s.cut.caption("Tonight a young officer starts his beat.", start + 0.5f, end - 0.3f);
}

void checkpost(Stage& s, float start, float end) {
    Object& set = s.set("Intro_Checkpost", start, end);
    const Vec3 stop = at(s.city.checkpostCarStop), post = at(s.city.checkpostOfficer);
    vehicles::civilianModel(s.w, vehicles::Civilian::Sedan, 1, stop, 0, &set);
    vehicles::civilianModel(s.w, vehicles::Civilian::Truck, 4, stop + Vec3(0, 0, -11), 0, &set);
    Object& guard = s.place(people::officer(s.w), set, post, yawTowards(post, stop));
    s.act(guard, "Talk", start + 0.5f);
    s.light(set, post + Vec3(-1, 3.5f, 2.5f));
    // From ahead of the held car, close on the officer at its window, the truck waiting its turn behind.
    const Vec3 look = post + Vec3(-1.6f, 1.2f, -0.8f);
    s.shot(start, end, {{0, post + Vec3(-6.5f, 1.9f, 7.5f), look}, {end - start, post + Vec3(-5, 1.6f, 4.6f), look}});
    s.cut.caption("Check passports. Chase trucks. Catch kidnappers.", start + 0.5f, end - 0.3f);
}

void robbery(Stage& s, float start, float end) {
    Object& set = s.set("Intro_Robbery", start, end);
    const Vec3 lamp = lampNear(s.city, {-kPavementMiddle, 0, 62});
    const Vec3 thug{-kPavementMiddle, kPavement, lamp.z + 1.2f}, victim{-kPavementMiddle, kPavement, lamp.z + 2.8f};
    Object& gangster = s.place(people::gangster(s.w, 1), set, thug, 0);
    people::pistol(s.w, gangster);
    Object& walker = s.place(people::walker(s.w, 3), set, victim, 180);
    s.act(gangster, "Threat", start, 0);
    s.act(walker, "Scared", start + 0.4f);
    s.act(walker, "Terrified", start + 3.2f);
    s.say("IntroGangster", start + 0.5f);
    s.say("IntroVictim", start + 3.3f);
    const Vec3 mid = (thug + victim) * 0.5f + Vec3(0, 1.2f, 0);
    s.shot(
        start, end,
        {{0, mid + Vec3(6.5f, 0.6f, 5.5f), mid}, {end - start, mid + Vec3(4.2f, 0.3f, 3.2f), mid + Vec3(0, 0.1f, 0)}});
    s.cut.caption("Gangsters rob people on the streets.", start + 0.5f, end - 0.3f);
}

void villains(Stage& s, float start, float end) {
    Object& set = s.set("Intro_Villains", start, end);
    const Vec3 lamp = lampNear(s.city, {kPavementMiddle, 0, 40});
    const Vec3 brute{kPavementMiddle, kPavement, lamp.z + 0.8f}, wizard{kPavementMiddle, kPavement, lamp.z + 4.2f};
    Object& monster = s.place(people::monster(s.w, 1), set, brute, -110);
    Object& magician = s.place(people::magician(s.w, 2), set, wizard, -70);
    s.act(monster, "Taunt", start, 0);
    s.act(monster, "Smash", start + 2.4f);
    s.act(magician, "MagicAttack", start + 0.6f);
    s.say("IntroMagician", start + 0.6f);
    // Low from the road, so that they tower over the lens.
    const Vec3 mid = (brute + wizard) * 0.5f + Vec3(0, 1.3f, 0);
    s.shot(start, end, {{0, mid + Vec3(-6.5f, -0.6f, -3.5f), mid}, {end - start, mid + Vec3(-6, -0.5f, 2.5f), mid}});
    s.cut.caption("Stop monsters and magicians with super-powers.", start + 0.4f, end - 0.3f);
}

}  // namespace game::gameplay::intro
