// A game scene cut down to what the controller's flow touches: every reference it uses, each an object named after
// its field, in the state a scene would leave it in. The catalog holds "GamePlay" and "Menu", so reloads rebuild the
// scene and run a new visit's start.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Ads/LogCapture.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/PlayerProximitySphereCast.h"
#include "Settings/Keys.h"

inline const eng::Vec3 kStartPoint{10, 0, 0};
inline const eng::Vec3 kBackToCityPoint{-20, 0, 5};
inline const eng::Vec3 kPostCutPoint{0, 0, 30};

inline void buildGamePlay(eng::World& w) {
    static const auto music = [] {
        auto clip = std::make_shared<eng::AudioClip>();
        clip->sampleRate = 100;
        clip->samples.assign(100 * 300, 0);
        return clip;
    }();
    eng::Object& root = w.create("GameManager");
    GameManager& gm = root.add<GameManager>();
    auto obj = [&](const char* name, bool active = true) -> eng::Object& {
        eng::Object& o = w.create(name, &root);
        o.setActive(active);
        return o;
    };
    auto sound = [&](const char* name) {
        eng::AudioSource& s = obj(name).add<eng::AudioSource>();
        s.clip = music;
        s.loop = true;
        return eng::Ref<eng::AudioSource>(s);
    };
    auto place = [&](const char* name, eng::Vec3 p, float yaw) {
        eng::Object& o = obj(name);
        o.transform().setPositionAndRotation(p, eng::fromEuler({0, yaw, 0}));
        return eng::Ref<eng::Object>(o);
    };
    auto list = [&](const char* name, int n, bool active) {
        eng::RefList<eng::Object> l;
        for (int i = 0; i < n; ++i) l.push_back(obj((name + std::to_string(i)).c_str(), active));
        return l;
    };

    gm.GameUI = obj("GameUI");
    gm.PlayerCanvas2 = obj("PlayerCanvas2").add<eng::Canvas>();
    gm.Cash = obj("Cash").add<eng::Label>();
    gm.DeadCivils = obj("DeadCivils").add<eng::Label>("7");
    gm.DeadCounter = obj("DeadCounter");
    gm.Pause_Screen = obj("Pause_Screen", false);
    gm.Success_Screen = obj("Success_Screen", false);
    gm.Failed_Screen = obj("Failed_Screen", false);
    gm.LoadingPanel = obj("LoadingPanel", false);
    gm.SkipBT = obj("SkipBT", false);
    gm.OpenInventory_BT = obj("OpenInventory_BT");
    gm.Daynight_BT = obj("Daynight_BT", false);
    gm.BigMap = obj("BigMap", false);
    gm.BigMapLocator = obj("BigMapLocator", false);

    gm.Environment = obj("Environment", false);
    gm.City = obj("City", false);
    gm.BorderArea = obj("BorderArea");
    gm.ENVExtension = obj("ENVExtension");
    gm.Game_ENV = obj("Game_ENV", false);
    gm.TrafficParent = obj("TrafficParent");
    gm.VSpawn = obj("VSpawn");
    gm.VehiclesGarage = obj("VehiclesGarage");
    gm.MonsterVerse = obj("MonsterVerse");
    gm.CarStatusObject = obj("CarStatusObject");
    gm.StartingGameObjects = list("StartingGameObject", 2, true);
    gm.Car = obj("Car", false);
    gm.GangstaBoss = obj("GangstaBoss", false);
    gm.Police_Sirens = list("Siren", 2, false);
    gm.DummySirens = list("DummySiren", 2, true);
    gm.Day_Particles = list("DayMarker", 5, false);
    gm.StartCutContainer = obj("StartCutContainer", false);

    gm.MainPlayer = obj("MainPlayer");
    gm.Police_Player = gm.MainPlayer;
    // The player's components that a hand-over switches off, with what their start touches.
    gm.MainPlayer->add<PlayerProximitySphereCast>();
    gm.MainPlayer->add<VehiclePicker>().VSpawn_Btn = gm.VSpawn;
    gm.GameStartPos = place("GameStartPos", kStartPoint, 0);
    gm.backtoCityPos = place("backtoCityPos", kBackToCityPoint, 90);
    gm.DestinedPos = place("DestinedPos", kPostCutPoint, 180);

    gm.SoundManagerSource = sound("SoundManagerSource");
    gm.BT_Click = sound("BT_Click");
    gm.BG_Sound = sound("BG_Sound");
    gm.WinMusic = sound("WinMusic");
    gm.LossMusic = sound("LossMusic");

    gm.Day = std::make_shared<eng::Material>("Day", eng::Color{0.4f, 0.7f, 1, 1}, eng::Shading::Sky);
    gm.night = std::make_shared<eng::Material>("night", eng::Color{0, 0, 0.1f, 1}, eng::Shading::Sky);

    gm.AbortTask = obj("AbortTask");
    gm.BribeCanvas = obj("BribeCanvas");
    gm.BribeCut = obj("BribeCut");
    gm.GotinJail_Screen = obj("GotinJail_Screen");
}

struct GameScene : WorldFixture {
    LogCapture log;

    GameScene() {
        catalog.add("Menu", [](eng::World& w) { w.create("menu"); });
        catalog.add("GamePlay", &buildGamePlay);
    }
    // Every reference the flow uses is set, so no hook may fail.
    ~GameScene() { EXPECT_EQ(world.hookErrors(), 0u); }

    // Loads the game scene and runs its first frame, where the new visit's start runs.
    GameManager& visit() {
        world.loadSceneNow("GamePlay");
        frames(1);
        return gm();
    }
    // A visit that skips the intro, as every visit but a run's first does.
    GameManager& laterVisit() {
        settings.set(keys::Firsttime, 1);
        return visit();
    }
    GameManager& gm() { return *world.findFirst<GameManager>(); }

    static bool on(const eng::Ref<eng::Object>& o) { return o->activeSelf(); }
    static bool allOn(const eng::RefList<eng::Object>& l, bool state) {
        for (const auto& o : l)
            if (o->activeSelf() != state) return false;
        return true;
    }
    bool playerAt(eng::Vec3 p) { return glm::distance(gm().Police_Player->transform().position(), p) < 1e-3f; }
    eng::MaterialPtr sky() { return world.system<eng::GraphicsSystem>().renderSettings.skybox; }
    int key(eng::IntKey k) const { return settings.get(k); }
};
