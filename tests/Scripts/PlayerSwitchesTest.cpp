// The two switches of the player's on-foot components: the vehicle picker's (to and from the wheel) and the game
// manager's (a mission takes the player over). Each takes its components in its own order, whatever order the
// player's object holds them in, and the villain scanner's own hooks run on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/scene/WorldFixture.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

#include "PlayerScriptsFixture.h"

namespace {

using Log = std::vector<std::string>;

// A player component that writes each switch of it into the log, then does what its own hook does.
template <class C>
struct Logged : C {
    Log* log;
    std::string name;
    Logged(Log* l, std::string n) : log(l), name(std::move(n)) {}
    void onEnable() override {
        log->push_back("on " + name);
        C::onEnable();
    }
    void onDisable() override {
        log->push_back("off " + name);
        C::onDisable();
    }
};

// The log outlives the world, whose teardown switches the components off once more.
struct SwitchLog {
    Log log;
};

struct PlayerSwitches : ::testing::Test, SwitchLog, WorldFixture {
    eng::Object& player = world.create("MainPlayer");
    std::vector<eng::Component*> all;
    VehiclePicker* picker = nullptr;
    GameManager* gm = nullptr;

    template <class C>
    C& add(const char* name) {
        C& c = player.add<Logged<C>>(&log, name);
        all.push_back(&c);
        return c;
    }

    // Held in an order unlike either switch's, so that only the switch's own order can pass.
    PlayerSwitches() {
        add<Electrify_Controller>("Electrify_Controller");
        add<eng::MinimapMarker>("MinimapMarker");
        add<Baloon_Controller>("Baloon_Controller");
        add<MonsterRayCastChecker>("MonsterRayCastChecker");
        add<Cage_Controller>("Cage_Controller");
        picker = &add<VehiclePicker>("VehiclePicker");
        add<HandCuffs_Controller>("HandCuffs_Controller");
        add<PlayerProximitySphereCast>("PlayerProximitySphereCast");
        add<Bubble_Controller>("Bubble_Controller");
        // The controller's own hooks play no part here.
        eng::Object& root = world.create("GameManager");
        root.setActive(false);
        gm = &root.add<GameManager>();
        gm->MainPlayer = &player;
    }
};

}  // namespace

TEST_F(PlayerSwitches, EachSwitchTakesItsComponentsInItsOwnOrder) {
    const Log mission{"PlayerProximitySphereCast", "MonsterRayCastChecker", "VehiclePicker",
                      "Bubble_Controller",         "HandCuffs_Controller",  "Cage_Controller",
                      "Baloon_Controller",         "Electrify_Controller"};
    auto each = [](const char* how, const Log& names) {
        Log out;
        for (const auto& n : names) out.push_back(std::string(how) + " " + n);
        return out;
    };
    struct Row {
        const char* what;
        bool on;
        std::function<void()> call;
        Log order;
    };
    const Row rows[] = {
        {"taking a vehicle",
         false,
         [&] { picker->ScriptsController_Disable(); },
         {"off PlayerProximitySphereCast", "off MinimapMarker", "off MonsterRayCastChecker"}},
        {"leaving it",
         true,
         [&] { picker->ScriptsController_Enable(); },
         {"on MonsterRayCastChecker", "on PlayerProximitySphereCast", "on MinimapMarker"}},
        {"a mission's start", false, [&] { gm->PlayerScripts_Disable(); }, each("off", mission)},
        {"a mission's end", true, [&] { gm->PlayerScripts_Enable(); }, each("on", mission)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (eng::Component* c : all) c->setEnabled(!r.on);
        log.clear();
        r.call();
        EXPECT_EQ(log, r.order);
        // The scanner's own hooks: off at the wheel or in a mission, on the road again on foot.
        EXPECT_EQ(settings.get(keys::OnRoad), r.on ? 0 : 1);
    }
}
