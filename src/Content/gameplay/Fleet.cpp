// The police fleet: the nine drivable vehicles (all off until one is taken), their parked models in the garage bays
// with the triggers that offer them, the sheriff's car standing in its bay, and the light bars' blinking.
#include <string>

#include "Content/gameplay/Rig.h"
#include "Content/models/Vehicles.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/World.h"
#include "Kits/car/CarPhysics.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/Mass.h"
#include "Scripts/missions/PoliceLightsBlink.h"
#include "Scripts/missions/RCCController.h"

namespace game::gameplay {

using namespace eng;

namespace {

constexpr std::string_view kStandingSheriffTag = "ENV_Sheriff";

// A blue-white flame out of an exhaust, shown while the nitro burns.
ParticleSystem& flame(World& w, Object& car, Vec3 at) {
    Object& o = w.create("Flame", &car);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles({0, 180, 0});
    auto& p = o.add<ParticleSystem>();
    p.playOnAwake = false;
    p.emissionRate = 70;
    p.lifetime = {0.12f, 0.22f};
    p.startSpeed = {5, 8};
    p.shape = EmitShape::Cone;
    p.coneAngle = 7;
    p.startSize = 0.3f;
    p.sizeOverLife = {1, 0.2f};
    p.startColor = Color::hex(0x9FD8FF);
    p.endColor = Color::hex(0xFF8A3D, 0);
    return p;
}

// The light bar's halves blink on a holder that stays active, so hiding the vehicle only pauses what is seen.
void blinkLights(World& w, Object& holder, Object& vehicle) {
    Object* red = vehicle.find("RedLight");
    Object* blue = vehicle.find("BlueLight");
    if (!red || !blue) return;
    auto& blink = w.create("Blink_" + vehicle.name, &holder).add<PoliceLightsBlink>();
    blink.redLight = red;
    blink.blueLight = blue;
}

// A dark cover over the light bar, shown in place of the lit halves while the sirens are off.
Object* sirenCover(World& w, Object& vehicle) {
    Object* bar = vehicle.find("LightBar");
    if (!bar) return nullptr;
    static const MaterialPtr dull = std::make_shared<Material>("SirenCover", Color(1, 1, 1));
    Object& cover = w.create("SirenCover", &vehicle);
    cover.transform().setLocalPosition(bar->transform().localPosition() + Vec3(0, 0.13f, 0));
    cover.add<MeshRenderer>(
        MeshBuilder("SirenCover").box({0.95f, 0.13f, 0.3f}, Color::hex(0x59606B), Mat4(1), 0.03f).build(), dull);
    cover.setActive(false);
    return &cover;
}

}  // namespace

void buildFleet(Rig& rig) {
    World& w = rig.w;
    const city::CityHandles& city = *rig.city;
    Object& blinkers = w.create("LightBlinkers");
    Object& fleet = w.create("PoliceVehicles");
    rig.VehiclesGarage = &w.create("VehiclesGarage");

    for (const auto& v : vehicles::kPolice) {
        // The one he drives: tagged as the player's, so that civilians know they were run over by the police.
        Object& car = *vehicles::police(w, v.number, Vec3(0, 0.2f, -200 - 8.0f * float(v.number)), 0, &fleet);
        car.tag = "Player";
        for (BoxCollider* part : car.getAllInChildren<BoxCollider>(true)) part->object().tag = "Player";
        auto& physics = *car.get<CarPhysics>();
        auto& nitro = car.add<RCCController>();
        nitro.rigidbody = car.get<Rigidbody>();
        const float rear = physics.handling.rearAxle - 1.0f;
        nitro.Flame = &flame(w, car, {-0.35f, 0.45f, rear});
        nitro.Flame2 = &flame(w, car, {0.35f, 0.45f, rear});
        car.add<TrafficObstacle>(2.4f);
        // His arrow on the maps while he drives it; the officer's own is off meanwhile.
        auto& arrow = car.add<MinimapMarker>();
        arrow.isPlayer = true;
        arrow.icon = "navigation";
        arrow.color = Color::hex(0x38A1FF);
        car.add<Mass>();
        if (auto* bar = car.find("LightBar")) rig.Police_Sirens.push_back(bar);
        if (auto* cover = sirenCover(w, car)) rig.DummySirens.push_back(cover);
        blinkLights(w, blinkers, car);
        car.setActive(false);
        rig.RCC_Cars.push_back(&car);

        // Parked in its bay, nose to the forecourt; walking into its trigger offers it.
        const Transform& bay = city.garageSpots[size_t(v.number - 1)]->transform();
        Object& parked = *vehicles::policeModel(w, v.number, bay.position(), 0, rig.VehiclesGarage.get());
        parked.name = "Parked_" + std::string(v.name);
        parked.add<BoxCollider>(Vec3(3.4f, 2.4f, 9.0f), Vec3(0, 1.2f, 1.2f)).setTrigger(true);
        Object& solid = w.create("Solid", &parked);
        solid.add<BoxCollider>(Vec3(1.8f, 1.4f, 4.2f), Vec3(0, 0.8f, 0));
        blinkLights(w, blinkers, parked);
        rig.DummyCars.push_back(&parked);
    }

    // The sheriff's own car in the yellow bay beside the garage: another way to take vehicle 2.
    const Transform& spot = city.sheriffSpot->transform();
    Object& sheriff = *vehicles::policeModel(w, 2, spot.position(), 0, rig.Game_ENV.get());
    sheriff.name = "StandingSheriff";
    sheriff.tag = std::string(kStandingSheriffTag);
    sheriff.add<BoxCollider>(Vec3(3.6f, 2.4f, 6.4f), Vec3(0, 1.2f, 0)).setTrigger(true);
    w.create("Solid", &sheriff).add<BoxCollider>(Vec3(1.8f, 1.4f, 4.2f), Vec3(0, 0.8f, 0));
    blinkLights(w, blinkers, sheriff);
    rig.standingSheriff = &sheriff;
    rig.DummyCars.push_back(&sheriff);
}

}  // namespace game::gameplay
