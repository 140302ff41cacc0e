// Days 1 and 4 at the checkpost on the northern avenue: the line of cars with their passengers and what they carry,
// the zones that lead the player to the post, the inspection screens, the cut scenes, and the two days' openings.
// Everything stands under one root by the post, switched on by the day's own operations.
#include "Content/city/City.h"
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/days/checkpost/Checkpost.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay {

using namespace eng;

namespace {

// The lamps on the scanner arch: red while the scanner warns of forged papers (day 1), green once the line is
// honest in its papers (day 4).
Object& archLamp(Rig& rig, Object& root, const char* name, Color c) {
    const Vec3 stop = rig.city->checkpostCarStop->transform().position();
    auto glow = std::make_shared<Material>(name, Color(1, 1, 1, 1), Shading::Unlit);
    glow->emission = c;
    MeshBuilder b(name);
    for (float side : {-1.f, 1.f}) b.box({1.1f, 0.34f, 0.05f}, c, place({stop.x, 5.6f, stop.z - 2 + side * 0.43f}));
    Object& o = rig.w.create(name, &root);
    o.add<MeshRenderer>(b.build(), glow).castShadows = false;
    o.setActive(false);
    return o;
}

}  // namespace

void buildCheckpostDays(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    Object& root = w.create("CheckpostDays");

    const checkpost::CarLooks looks = checkpost::makeLooks(w, gm);
    for (int day : {1, 4}) {
        Object& play = w.create(day == 1 ? "Day1Data" : "Day4Data", &root);
        play.setActive(false);
        rig.dayData[size_t(day - 1)] = &play;
    }
    // While a checkpost day runs, the city's traffic waits its turn well behind the post, in both lanes, leaving the
    // lane to the line of cars that come up to the barrier.
    const Vec3 stop = rig.city->checkpostCarStop->transform().position();
    for (const auto& day : {rig.dayData[0], rig.dayData[3]})
        for (float x : {-3.5f, 0.0f}) {
            Object& hold = w.create("TrafficHold", day.get());
            hold.transform().setPosition(stop + Vec3(x, 0, -46));
            hold.add<TrafficObstacle>(3.2f);
        }
    gm.WrongImage = &archLamp(rig, *rig.dayData[0], "WrongImage", Color::hex(0xFF4D4D));
    gm.RightImage = &archLamp(rig, *rig.dayData[3], "RightImage", Color::hex(0x4DFF88));

    checkpost::buildCheckpostCars(rig, root, looks);
    checkpost::buildCheckpostZones(rig, root);
    checkpost::buildCheckpostHud(rig, looks);
    checkpost::buildCheckpostCuts(rig, root, looks);
    checkpost::buildCheckpostFilms(rig, root, looks);

    // The checkpost's own cut scenes play over a clear screen.
    gm.CutComponents.push_back(rig.GameUI);
}

}  // namespace game::gameplay
