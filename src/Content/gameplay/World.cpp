// The world of the game scene: the city, the groups the controllers switch, the five day markers, the gang boss and
// the places where the player is put.
#include <string>

#include "Content/city/CityLayout.h"
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/SkyWatch.h"
#include "Content/models/People.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"
#include "Kits/character/MeleeEnemyAI.h"
#include "Kits/character/MeleeWeapon.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/LateDead.h"
#include "Scripts/powers/AIGangsterDeath.h"

namespace game::gameplay {

using namespace eng;

namespace {

Object& spot(World& w, Object* parent, const std::string& name, Vec3 at, float yaw) {
    Object& o = w.create(name, parent);
    o.transform().setPosition(at);
    o.transform().setEulerAngles({0, yaw, 0});
    return o;
}

// Where each day begins: the checkpost, the eastern avenue, the market street, the bar and the park.
struct DayPlace {
    Vec3 at;
    Color color;
};
constexpr DayPlace kDayPlaces[5] = {
    {{6, 0.2f, 280}, Color::hex(0x38A1FF)},   {{226, 0.2f, -10}, Color::hex(0xF5C542)},
    {{-114, 0.2f, 60}, Color::hex(0x2BB673)}, {{-108, 0.2f, 174}, Color::hex(0xE5484D)},
    {{68, 0.2f, 128}, Color::hex(0xC6B9F0)},
};

// A glowing ring on the ground with sparks rising from it, and its pin on the map.
Object& dayMarker(World& w, Object& parent, int day, const DayPlace& place) {
    Object& o = spot(w, &parent, "DayMarker" + std::to_string(day), place.at, 0);
    static const MaterialPtr glow = std::make_shared<Material>("MarkerGlow", Color(1, 1, 1), Shading::Unlit);
    MeshBuilder ring("DayRing");
    for (int k = 0; k < 24; ++k) {
        float a = float(k) / 24 * 6.2832f;
        Mat4 at = glm::rotate(Mat4(1), a, Vec3(0, 1, 0)) * glm::translate(Mat4(1), Vec3(0, 0.05f, 2.6f));
        ring.box({0.72f, 0.06f, 0.3f}, place.color, at);
    }
    ring.cylinder(0.25f, 0.25f, 2.4f, 10, place.color.withAlpha(1), glm::translate(Mat4(1), Vec3(0, 1.2f, 0)));
    ring.sphere(0.6f, 12, 8, Color(1, 1, 1), glm::translate(Mat4(1), Vec3(0, 2.9f, 0)));
    o.add<MeshRenderer>(ring.build(), glow);
    // Cones emit along their forward, so the sparks' object looks up.
    Object& rise = w.create("Sparks", &o);
    rise.transform().setLocalEulerAngles({-90, 0, 0});
    auto& sparks = rise.add<ParticleSystem>();
    sparks.emissionRate = 14;
    sparks.lifetime = {1.2f, 1.8f};
    sparks.startSpeed = {0.6f, 1.2f};
    sparks.shape = EmitShape::Cone;
    sparks.coneAngle = 8;
    sparks.radius = 2.4f;
    sparks.startSize = 0.22f;
    sparks.sizeOverLife = {1, 0.2f};
    sparks.startColor = place.color;
    sparks.endColor = place.color.withAlpha(0);
    auto& pin = o.add<MinimapMarker>();
    pin.icon = "star";
    pin.color = place.color;
    return o;
}

// The powers' villain model the boss is caught as: the gangster figure he wears.
constexpr int kBossModel = 3;

}  // namespace

void buildWorld(Rig& rig) {
    World& w = rig.w;
    auto handles = std::make_shared<city::CityHandles>(city::buildCity(w));
    rig.city = handles;
    rig.streets = std::shared_ptr<const StreetGraph>(handles, &handles->streets);

    Object& sky = w.create("DayNight");
    rig.sky = &sky.add<SkyWatch>();
    rig.sky->city = handles;

    // The free-roam dressing around the station, and the groups later missions and villains fill.
    rig.ENVExtension = &w.create("ENVExtension");
    rig.Game_ENV = &w.create("Game_ENV");
    rig.MonsterVerse = &w.create("MonsterVerse");

    Object& days = w.create("DayMarkers", rig.Game_ENV.get());
    for (int d = 0; d < 5; ++d) rig.Day_Particles.push_back(&dayMarker(w, days, d + 1, kDayPlaces[d]));

    // The gang boss waits across the avenue from the station to try the new officer: he comes for him with a club
    // when he walks out, and lies down for good when beaten. He is the start gang's villain: the powers know him by
    // his tag and layer, catch him as villain model 3 (his own figure) and report him down to the officer's picker.
    Object& boss = people::gangster(w, 3);
    boss.name = "GangstaBoss";
    boss.tag = "Enemy";
    boss.setParent(rig.ENVExtension.get(), false);
    boss.setLayer("Xtreme");
    boss.transform().setPosition({38, 0.2f, 10.5f});
    boss.transform().setEulerAngles({0, 190, 0});
    MotorShape shape;
    addCharacterBody(boss, shape);
    auto& fighter = boss.add<MeleeEnemyAI>();
    fighter.shape = shape;
    fighter.detectRange = 14;
    fighter.loseRange = 28;
    fighter.runSpeed = 4.2f;
    auto& club = people::nightStick(w, boss).add<MeleeWeapon>();
    club.damage = 12;
    fighter.weapon = &club;
    fighter.attackInterval = 1.8f;
    boss.add<StartGangDeath>().MIndex = kBossModel;
    auto& body = boss.add<LateDead>();
    fighter.died.add("LateDeadGangster", [r = Ref<LateDead>(&body)] { r->LateDeadGangster(); });
    boss.setActive(false);
    rig.GangstaBoss = &boss;

    // The places: the start on the forecourt facing the garage, the way back from a mission at the station's door.
    const Vec3 bay = handles->garageSpots[4]->transform().position();
    rig.GameStartPos = &spot(w, nullptr, "GameStartPos", bay + Vec3(0, 0, 11), 180);
    rig.backtoCityPos = &spot(w, nullptr, "backtoCityPos", bay + Vec3(-3, 0, 16), 150);
    rig.DestinedPos = &spot(w, nullptr, "DestinedPos", bay + Vec3(2, 0, 16), 180);
    rig.GarageSpawnPos = &spot(w, nullptr, "GarageSpawnPos", bay + Vec3(0, 0, 9), 0);
    // Out of sight behind the station, on open ground: where the officer waits while he drives.
    rig.PlayerRestLocation = &spot(w, nullptr, "PlayerRestLocation", {100, 0.2f, -100}, 0);
}

}  // namespace game::gameplay
