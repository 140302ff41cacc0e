// The game scene of the controller's tests with the mission offers wired on the player's vehicle picker: eleven radio
// and eleven walking offer screens, eleven job panels, the not-enough-coins panels, the kill panel, the ambient
// sources, the mission objects that a radio offer hides, and one vehicle, live as if driven. A day started from an
// offer runs in the controller, so what the tests see of it is the controller's own day.
#pragma once

#include <string>

#include "Scripts/missions/MissionCycle.h"
#include "TaskFlowFixture.h"

inline void buildOffersScene(eng::World& w) {
    buildGamePlay(w);
    eng::Object& root = *w.findByName("GameManager");
    GameManager& gm = *root.get<GameManager>();
    VehiclePicker& vp = *gm.MainPlayer->get<VehiclePicker>();
    auto obj = [&](const std::string& name, bool active = false) -> eng::Object& {
        eng::Object& o = w.create(name, &root);
        o.setActive(active);
        return o;
    };
    auto list = [&](const std::string& name, int n, bool active = false) {
        eng::RefList<eng::Object> l;
        for (int i = 0; i < n; ++i) l.push_back(obj(name + std::to_string(i), active));
        return l;
    };

    vp.GM = gm;
    vp.Cash = obj("OffersCash", true).add<eng::Label>();
    vp.NE_WalkingAbort = obj("NE_WalkingAbort");
    vp.NE_CarAbort = obj("NE_CarAbort");
    vp.PunchScreen = list("PunchScreen", 11);
    vp.JobPanel = list("JobPanel", 11);
    vp.PunchScreen_Walk = list("PunchScreen_Walk", 11);
    vp.AllMissions = list("AllMissions", 3, true);
    vp.MonsterKillPanel = obj("MonsterKillPanel");
    for (int i = 0; i < 2; ++i)
        vp.GamePlayMisc.push_back(obj("GamePlayMisc" + std::to_string(i), true).add<eng::AudioSource>());
    vp.PlayerCanvas2 = gm.PlayerCanvas2;
    vp.FadePanel = obj("FadePanel");
    vp.CarController = obj("VehicleCarController", true);
    vp.RCC_Cars.push_back(obj("Vehicle1", true));
    addTaskParts(w, gm);
}

struct OffersScene : WorldFixture {
    LogCapture log;

    OffersScene() {
        catalog.add("Menu", [](eng::World& w) { w.create("menu"); });
        catalog.add("GamePlay", &buildOffersScene);
        settings.set(keys::Firsttime, 1);
    }
    ~OffersScene() { EXPECT_EQ(world.hookErrors(), 0u); }

    // A visit of the game scene that starts in free roam, with the cycle at `slot` and `coins` to spend.
    VehiclePicker& visit(int slot, int coins = 100) {
        settings.set(keys::IncomingMission, slot);
        settings.set(keys::Coins, coins);
        world.loadSceneNow("GamePlay");
        frames(1);
        return vp();
    }
    VehiclePicker& vp() { return *gm().MainPlayer->get<VehiclePicker>(); }
    GameManager& gm() { return *world.findFirst<GameManager>(); }

    // Taking a vehicle from foot, as the drive and the phone order tell the radio.
    void takeVehicleFromFoot() {
        VehiclePicker& v = vp();
        v.StateChange = v.PlayerWalking;
        v.CheckForRadioMission();
        v.PlayerWalking = false;
    }

    // The entries of `l` now shown.
    static std::vector<int> shown(const eng::RefList<eng::Object>& l) {
        std::vector<int> out;
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i]->activeSelf()) out.push_back(int(i));
        return out;
    }
    static bool allShown(const eng::RefList<eng::Object>& l) { return shown(l).size() == l.size(); }
    int key(eng::IntKey k) const { return settings.get(k); }
    // The day the controller runs, 0 while none was started.
    int dayStarted() { return gm().CurrentDay; }
};

using Slots = std::vector<int>;
