// The game scene cut down to what the vehicle picker touches: the player with his minimap mark, the nine drivable
// vehicles (each with its nitro, parked inactive), their parked models and trigger volumes, the standing sheriff car,
// the prompts, fades and phone, the ride traffic, and three cameras (the car's, the one on foot and an always-on
// fallback) to tell who is seen through. Reloads of "GamePlay" rebuild it and run a new visit's start.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Ads/LogCapture.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Canvas.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/NitroFinder.h"
#include "Scripts/missions/RCCController.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/MonsterRayCastChecker.h"
#include "Scripts/powers/PlayerProximitySphereCast.h"
#include "Settings/Keys.h"

// Entry n - 1 belongs to vehicle n. The strings serve as both tags and object names of the parked
// vehicles, so the order must match the numbers the picker stores.
inline constexpr const char* kVehicleTags[9] = {
    "Police_Car", "Police_Sheriff", "Police_Truck", "Police_Turismo", "Police_Etron",
    "Police_BMW", "Police_ATV",     "Police_Range", "Police_Sport",
};
// These four points lie far apart compared with the tolerance of at(), so a pose check cannot pass
// at the wrong one.
inline const eng::Vec3 kGaragePoint{40, 0, 12};
inline const eng::Vec3 kRestPoint{0, -50, -400};
inline const eng::Vec3 kSheriffPoint{-15, 0, 60};
inline const eng::Vec3 kPlayerStart{5, 0, 5};

inline void buildVehicleScene(eng::World& w) {
    eng::Object& root = w.create("Scene");
    // Objects go under the scene root unless a parent is given, and are switched on or off at
    // once, before the caller adds components.
    auto obj = [&](std::string name, bool active = true, eng::Object* parent = nullptr) -> eng::Object& {
        eng::Object& o = w.create(std::move(name), parent ? parent : &root);
        o.setActive(active);
        return o;
    };
    auto place = [&](const char* name, eng::Vec3 p, float yaw, eng::Object* parent = nullptr) -> eng::Object& {
        eng::Object& o = obj(name, true, parent);
        o.transform().setPositionAndRotation(p, eng::fromEuler({0, yaw, 0}));
        return o;
    };
    // The active camera with the highest priority is the one seen through: 20 for the car, 10 on
    // foot, 0 for the fallback. The car's wins whenever CarController is active, and the fallback
    // shows only if both others are off.
    auto camera = [&](eng::Object& o, int priority) { o.add<eng::Camera>().priority = priority; };

    // The picker sits on the player's own object, whose tag it checks before it reacts to a
    // trigger. Its references are filled in below, before the first frame runs its start.
    eng::Object& me = w.create("Player");
    me.tag = "Player";
    me.transform().setPosition(kPlayerStart);
    me.add<eng::MinimapMarker>().isPlayer = true;
    VehiclePicker& vp = me.add<VehiclePicker>();
    me.add<PlayerProximitySphereCast>();
    vp.MC = &me.add<MonsterRayCastChecker>();

    camera(obj("FallbackCamera"), 0);
    eng::Object& carController = obj("CarController", false);
    camera(carController, 20);
    vp.CarController = carController;
    // Both character objects are children of the player and move with him, but are switched
    // separately from the object that holds the picker.
    eng::Object& character = obj("Character", true, &me);
    camera(character, 10);
    vp.CharacterController.push_back(character);
    vp.CharacterController.push_back(obj("CharacterWeapons", true, &me));

    for (int n = 1; n <= 9; ++n) {
        eng::Object& car = obj("Vehicle" + std::to_string(n), false);
        // Without gravity a placed vehicle stays exactly where it was put, so its pose can still
        // be compared after the clock has moved on.
        car.add<eng::Rigidbody>().useGravity = false;
        RCCController& nitro = car.add<RCCController>();
        nitro.Flame = obj("Flame", true, &car).add<eng::ParticleSystem>();
        nitro.Flame2 = obj("Flame2", true, &car).add<eng::ParticleSystem>();
        vp.RCC_Cars.push_back(car);

        // Parked ten units apart along x, from 10 to 90, so that the trigger boxes do not overlap.
        eng::Object& parked = place(kVehicleTags[n - 1], {10.0f * n, 0, 0}, 0);
        // The name lets trigger() find the object, while the tag is there for the picker. The
        // sheriff car below has a different text for each.
        parked.tag = kVehicleTags[n - 1];
        parked.add<eng::BoxCollider>(eng::Vec3(4, 2, 6)).setTrigger(true);
        vp.DummyCars.push_back(obj("DummyCar" + std::to_string(n), true, &parked));
    }
    // The yaw of 135 differs from the garage's -90, so posed() can tell a vehicle placed here from
    // one placed there by its rotation as well.
    eng::Object& sheriff = place("StandingSheriff", kSheriffPoint, 135);
    sheriff.tag = "ENV_Sheriff";
    sheriff.add<eng::BoxCollider>(eng::Vec3(4, 2, 6)).setTrigger(true);

    vp.PermitPanel = obj("PermitPanel", false);
    vp.ENV_PermitPanel = obj("ENV_PermitPanel", false);
    vp.PlayerCanvas = obj("PlayerCanvas").add<eng::Canvas>();
    vp.PlayerCanvas2 = obj("PlayerCanvas2").add<eng::Canvas>();
    vp.FadePanel = obj("FadePanel", false);
    vp.MI = me.get<eng::MinimapMarker>();
    vp.ExitDoor = obj("ExitDoor", false);
    vp.VSpawn_Btn = obj("VSpawn_Btn", false);
    vp.MobileScreen = obj("MobileScreen", false);

    vp.OGPlayer = me;
    // A child of the player, so the drop point follows him. It begins at (8, 0, 5), and its world
    // position has to be read before he is sent to the rest point.
    vp.player = place("VehicleDrop", kPlayerStart + eng::Vec3(3, 0, 0), 30, &me);
    vp.PlayerRestLocation = place("PlayerRestLocation", kRestPoint, 0);
    vp.GarageSpawnPos = place("GarageSpawnPos", kGaragePoint, -90);

    eng::Object& nitroButton = obj("NitroButton");
    // The button carries the NitroFinder whose RC must point at the driven vehicle's
    // RCCController; driving() checks that link.
    nitroButton.add<eng::AudioSource>();
    vp.NF = nitroButton.add<NitroFinder>();

    // The controller only for the day markers that a drive hides; switched off, so that its start does not run.
    GameManager& gm = obj("GameManager").add<GameManager>();
    gm.setEnabled(false);
    for (int d = 1; d <= 5; ++d) gm.Day_Particles.push_back(obj("DayMarker" + std::to_string(d)));
    vp.GM = gm;
    // The radio offers that a drive from foot counts down to.
    for (int i = 0; i < 11; ++i) vp.PunchScreen.push_back(obj("PunchScreen" + std::to_string(i), false));
    vp.AllMissions.push_back(obj("AllMissions"));

    // Three entries let a test remove the middle one and see what happens on either side of the
    // gap. They start inactive, so switching them on is visible.
    for (int i = 0; i < 3; ++i) vp.RideTraffic.push_back(obj("RideTraffic" + std::to_string(i), false));
    for (int i = 0; i < 2; ++i) vp.Task1_Traffic.push_back(obj("Task1_Traffic" + std::to_string(i), false));
}

struct VehicleScene : WorldFixture {
    LogCapture log;

    VehicleScene() { catalog.add("GamePlay", &buildVehicleScene); }
    // Adds a check to the end of each test that uses the scene: an error counted in an engine hook
    // fails it even if its own expectations held.
    ~VehicleScene() { EXPECT_EQ(world.hookErrors(), 0u); }

    // Loads the scene and runs its first frame, where the visit's start runs.
    VehiclePicker& visit() {
        world.loadSceneNow("GamePlay");
        frames(1);
        return vp();
    }
    // Looks the picker up on each call, since a reload replaces it and leaves older references
    // stale. It needs a loaded scene, because the result is dereferenced unchecked.
    VehiclePicker& vp() { return *world.findFirst<VehiclePicker>(); }

    eng::Collider& trigger(const char* name) { return *world.findByName(name)->get<eng::Collider>(); }
    eng::Collider& vehicleTrigger(int number) { return trigger(kVehicleTags[number - 1]); }
    // Takes numbers from 1 to 9 and does no range check, so car(1) is RCC_Cars[0].
    eng::Object& car(int number) { return *vp().RCC_Cars[size_t(number - 1)]; }
    // The numbers of the drivable vehicles now active.
    std::vector<int> liveCars() {
        std::vector<int> out;
        for (int n = 1; n <= 9; ++n)
            if (car(n).activeSelf()) out.push_back(n);
        return out;
    }
    std::string seenThrough() { return world.system<eng::GraphicsSystem>().mainCamera()->object().name; }
    // True only once the player is fully back on foot. It is false during a fade, because
    // FadePanel is still up, so tests wait the fade out before asking. One parked model, the
    // first, stands for the nine.
    bool walking() {
        VehiclePicker& v = vp();
        return v.PlayerWalking && v.CharacterController[0]->activeSelf() && !v.CarController->activeSelf() &&
               v.PlayerCanvas->enabled() && v.PlayerCanvas2->enabled() && v.MI->enabled() && liveCars().empty() &&
               v.DummyCars[0]->activeSelf() && !v.ExitDoor->activeSelf() && !v.FadePanel->activeSelf();
    }
    // The counterpart of walking(). Comparing the whole list means that a second live vehicle
    // fails it as well as a missing one, and PreviousVehicle and the nitro link must name the same
    // vehicle. Here the last parked model stands for the nine.
    bool driving(int number) {
        VehiclePicker& v = vp();
        return !v.PlayerWalking && !v.CharacterController[0]->activeSelf() && !v.CharacterController[1]->activeSelf() &&
               v.CarController->activeSelf() && !v.PlayerCanvas->enabled() && !v.PlayerCanvas2->enabled() &&
               !v.MI->enabled() && liveCars() == std::vector<int>{number} && !v.DummyCars[8]->activeSelf() &&
               v.ExitDoor->activeSelf() && !v.FadePanel->activeSelf() && v.PreviousVehicle == &car(number) &&
               v.NF->RC == car(number).get<RCCController>();
    }
    static bool at(const eng::Object& o, eng::Vec3 p) { return glm::distance(o.transform().position(), p) < 1e-3f; }
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. The bound of 0.9999 allows about 1.6 degrees, since the angle is twice the
    // arccosine.
    static bool posed(const eng::Object& o, const eng::Object& like) {
        return at(o, like.transform().position()) &&
               std::abs(glm::dot(o.transform().rotation(), like.transform().rotation())) > 0.9999f;
    }
    int key(eng::IntKey k) const { return settings.get(k); }
};
