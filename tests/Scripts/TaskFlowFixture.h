// The controller's cut-down game scene with what the side tasks' flow touches on top: the task zones' panels, the
// loading panels, the cut scenes, two objects of data per task, the fade, the skip, abort and failure screens, the
// police vehicles, the ride and escort traffic on the player's vehicle picker, the fine zone on the player, and task
// 2's kidnapper scene with its three figures inside it.
#pragma once

#include <memory>
#include <string>

#include "Engine/graphics/ParticleSystem.h"
#include "GameManagerFixture.h"
#include "Scripts/missions/Task4_Trigger.h"

inline const eng::Vec3 kFineTaskStart{-60, 0, 12};

// The states that the kidnapper scene plays.
inline eng::ControllerPtr kidnapperStates() {
    static const auto states = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        auto clip = std::make_shared<eng::AnimationClip>("still");
        for (const char* name : {"Idle", "Rifle", "Pistol", "Stand", "GunPlay", "FallBack"}) c->addState(name, clip);
        return c;
    }();
    return states;
}

inline void addTaskParts(eng::World& w, GameManager& gm) {
    eng::Object& root = gm.object();
    auto obj = [&](const std::string& name, bool active = false, eng::Object* parent = nullptr) -> eng::Object& {
        eng::Object& o = w.create(name, parent ? parent : &root);
        o.setActive(active);
        return o;
    };
    auto list = [&](const std::string& name, int n, bool active = false) {
        eng::RefList<eng::Object> l;
        for (int i = 0; i < n; ++i) l.push_back(obj(name + std::to_string(i), active));
        return l;
    };
    auto panels = [&](std::array<eng::Ref<eng::Object>, 6>& a, const std::string& name) {
        for (size_t i = 0; i < a.size(); ++i) a[i] = obj(name + std::to_string(i + 1));
    };

    VehiclePicker& vp = *gm.MainPlayer->get<VehiclePicker>();
    gm.VP = vp;
    vp.RideTraffic = list("RideTraffic", 2);
    vp.Task1_Traffic = list("Task1_Traffic", 2);
    gm.MainPlayer->add<Task4_Trigger>();

    gm.SkipStartT_BT = obj("SkipStartT_BT"), gm.SkipEndT_BT = obj("SkipEndT_BT");
    gm.FailTask_Panel = obj("FailTask_Panel"), gm.Fader = obj("Fader");
    gm.DayOpener_Holder = obj("DayOpener_Holder", true);
    gm.SirenBT = obj("SirenBT", true), gm.SirenBT2 = obj("SirenBT2", true);
    gm.RCC_Cars = list("RCC_Car", 2, true);
    panels(gm.TaskCut_Start, "TaskCut_Start"), panels(gm.TaskCut_End, "TaskCut_End");
    panels(gm.Task_Loading, "Task_Loading"), panels(gm.TaskObjective_Panel, "TaskObjective_Panel");
    for (size_t i = 0; i < 6; ++i) {
        gm.TaskStartCut_Delay[i] = 10.f + float(i);
        gm.TaskEndCut_Delay[i] = 6.f + float(i);
    }
    int task = 1;
    for (auto* data : {&gm.Task1_Data, &gm.Task2_Data, &gm.Task3_Data, &gm.Task4_Data, &gm.Task5_Data, &gm.Task6_Data})
        *data = list("Task" + std::to_string(task++) + "_Data", 2);
    for (int i = 0; i < 4; ++i) {
        eng::Object& place = obj("PlayerTaskStart_Pos" + std::to_string(i), true);
        place.transform().setPositionAndRotation(i == 3 ? kFineTaskStart : eng::Vec3{float(i), 0, 0},
                                                 eng::fromEuler({0, 30, 0}));
        gm.PlayerTaskStart_Pos.push_back(place);
    }

    gm.TAsk2Pt2 = obj("TAsk2Pt2");
    gm.ShootingKidnapperCut = obj("ShootingKidnapperCut");
    gm.ShootKidn_BT = obj("ShootKidn_BT");
    auto figure = [&](const char* name) {
        return eng::Ref<eng::Animator>(
            obj(name, true, gm.ShootingKidnapperCut.get()).add<eng::Animator>(kidnapperStates()));
    };
    gm.Kidnapper = figure("Kidnapper"), gm.PolicemanCut2 = figure("PolicemanCut2"), gm.Hostage = figure("Hostage");
    gm.BloodParticle_Kidnapper = obj("BloodParticle_Kidnapper", true).add<eng::ParticleSystem>();
    gm.BloodParticle_Kidnapper->playOnAwake = false;
    gm.ShootSound = std::make_shared<eng::AudioClip>();
    gm.ShootSound->name = "ShootSound";
}

inline void buildTaskScene(eng::World& w) {
    buildGamePlay(w);
    addTaskParts(w, *w.findByName("GameManager")->get<GameManager>());
}

// The game scene with the task parts; the catalog is rebuilt in place, as the world keeps its address.
struct TaskScene : GameScene {
    TaskScene() {
        catalog = eng::SceneCatalog{};
        catalog.add("Menu", [](eng::World& w) { w.create("menu"); });
        catalog.add("GamePlay", &buildTaskScene);
    }
};
