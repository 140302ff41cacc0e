/*
 * Feeds day-five zones, a driver cue and the coin panel with simulated trigger events and direct
 * calls, then reads back which objects are on, which animation state is current and what the
 * labels say. Each test creates its own objects and wires the component's fields by hand before
 * sending anything. The coin panel tests have a stricter order: build() stores the balance and
 * wires the panel on an inactive root, show() switches it on, and only then may buttons be
 * pressed. The balance lives in the shared settings, so a press is checked both there and on the
 * panel's label.
 */
#include <memory>
#include <string>
#include <vector>

#include "DayZonesFixture.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/Day1Controller.h"
#include "Scripts/missions/Day5_Trigger.h"
#include "Scripts/missions/DefaultCoinMSetter.h"

namespace {

// Each name gets its own empty clip, because the tests look only at the name of the current state
// and never at the motion.
eng::ControllerPtr controller(std::vector<const char*> states) {
    auto c = std::make_shared<eng::AnimatorController>();
    for (auto s : states) c->addState(s, std::make_shared<eng::AnimationClip>());
    return c;
}

using Day5Zones = ZoneScene;

struct CoinPanel : ZoneScene {
    DefaultCoinMSetter* panel = nullptr;
    eng::Object* root = nullptr;

    // The balance is stored and the fields are filled while the root is still inactive, so the
    // panel finds both in place when show() activates it. Both `root` and `panel` are null until
    // this has run.
    void build(int coins) {
        settings.set(keys::Coins, coins);
        eng::World::BuildScope scene(world);
        root = &obj("CoinPanel", false);
        auto& p = root->add<DefaultCoinMSetter>();
        p.CoinContainer = obj("CoinContainer", false);
        p.CoinContainer->add<eng::Animator>(controller({"Idle", "CoinMove"}));
        p.BTNContainer = obj("BTNContainer");
        p.NopromotedText = obj("NopromotedText");
        p.promotedtext = obj("promotedtext");
        p.CollectButton = obj("CollectButton", false);
        p.BeginPrompt = obj("BeginPrompt", false);
        p.RequiredCoins = obj("RequiredCoins").add<eng::Label>();
        p.GameCoins = obj("GameCoins").add<eng::Label>();
        p.Coins = gm->BG_Sound->clip;
        p.AudioPlayer = obj("AudioPlayer").add<eng::AudioSource>();
        panel = &p;
    }
    // Needs build() first, since it dereferences `root`. The extra frame lets work that waits for
    // the panel's first frame finish before anything is checked.
    void show() {
        root->setActive(true);
        frames(1);
    }
};

}  // namespace

TEST_F(Day5Zones, TheBarDoorOpensOnThePlayersFirstArrivalAndStartsTheBriefing) {
    eng::Object& door = obj("BarDoor");
    auto& doorAnim = door.add<eng::Animator>(controller({"Closed", "DoorOpen"}));
    eng::Object& zone = obj("DoorZone");
    auto& trigger = zone.add<Day5_Trigger>();
    trigger.Door = doorAnim;
    trigger.GM = gm;

    // The wrong visitor comes first: the zone must stay active and the briefing hidden, so that
    // the player's arrival afterwards still counts as the first one.
    world.sendTriggerEnter(zone, visitor("BlackGuy"));
    EXPECT_TRUE(zone.activeSelf());
    EXPECT_FALSE(on(gm->MotivePanel_D5));
    world.sendTriggerEnter(zone, visitor("Player"));
    EXPECT_EQ(doorAnim.currentState(), "DoorOpen");
    EXPECT_TRUE(on(gm->MotivePanel_D5));
    EXPECT_FALSE(zone.activeSelf());
}

TEST_F(Day5Zones, TheAreaHoldsItsColliderOnWhileThePlayerIsInside) {
    eng::Object& area = obj("BarArea");
    auto& required = obj("Counter").add<eng::BoxCollider>();
    required.setEnabled(false);
    area.add<Day5Trig_Area>().Required = required;

    eng::Collider& player = visitor("Player");
    eng::Collider& dancer = visitor("DanceGirl");
    world.sendTriggerEnter(area, dancer);
    EXPECT_FALSE(required.enabled());
    world.sendTriggerEnter(area, player);
    EXPECT_TRUE(required.enabled());
    // The dancer leaves while the player is still inside. An area that reacted to whoever walks
    // out would switch the collider off here.
    world.sendTriggerExit(area, dancer);
    EXPECT_TRUE(required.enabled());
    world.sendTriggerExit(area, player);
    EXPECT_FALSE(required.enabled());
}

// Each suspect by the tag they carry; walking up to another moves the microphone, walking away leaves it.
TEST_F(Day5Zones, WalkingUpToASuspectShowsTheirMicrophoneAlone) {
    eng::Object& player = obj("PlayerReach");
    auto& reach = player.add<Day5_suspectScript>();
    reach.RequiredMic = list("Mic", 4, false);
    // Writes one digit per microphone in list order, so "0100" means that only the second is on.
    // Comparing the whole string also catches two being on at once.
    auto shown = [&] {
        std::string s;
        for (auto& m : reach.RequiredMic) s += on(m) ? '1' : '0';
        return s;
    };
    // The rows depend on their order, since nothing is reset between them. "Player" expects the
    // "0001" left by "GirlMurder", and the lower-case "bartender" expects the "0010" left by
    // "DanceGirl", which also shows that tags are matched by case.
    const std::vector<std::pair<const char*, const char*>> walk{
        {"Bartender", "0100"}, {"GirlMurder", "0001"}, {"Player", "0001"},   {"BlackGuy", "1000"},
        {"DanceGirl", "0010"}, {"bartender", "0010"},  {"Untagged", "0010"},
    };
    for (auto [tag, expected] : walk) {
        SCOPED_TRACE(tag);
        eng::Collider& who = visitor(tag);
        world.sendTriggerEnter(player, who);
        // The visitor leaves before the check, so a row passes only if the microphone stays as it
        // was after the exit.
        world.sendTriggerExit(player, who);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(Day5Zones, TheCheckpostDriverSitsAndDrivesOnCue) {
    auto& driver = obj("Driver").add<eng::Animator>(controller({"Sitting", "DrivingX"}));
    auto& cue = obj("DriverCue").add<Day1Controller>();
    cue.Driver = driver;
    cue.Drive_Mode();
    EXPECT_EQ(driver.currentState(), "DrivingX");
    // Sitting is asked for after driving, so the state has to change back; checked first, it could
    // pass merely as the starting state.
    cue.Sitting_Mode();
    EXPECT_EQ(driver.currentState(), "Sitting");
}

TEST_F(CoinPanel, EachShowingOffersTheCollectButtonOverTheCoins) {
    build(300);
    show();
    auto& p = *panel;
    EXPECT_TRUE(on(p.CollectButton));
    EXPECT_TRUE(on(p.CoinContainer));
    EXPECT_TRUE(on(p.BeginPrompt));
    EXPECT_FALSE(on(p.BTNContainer));
    EXPECT_FALSE(on(p.NopromotedText));
    EXPECT_FALSE(on(p.promotedtext));
    EXPECT_EQ(p.GameCoins->text, "300");

    p.CollectCoinBT();
    EXPECT_FALSE(on(p.CoinContainer));
    EXPECT_TRUE(on(p.BTNContainer));
    EXPECT_FALSE(on(p.BeginPrompt));
    EXPECT_TRUE(p.AudioPlayer->isPlaying());
    EXPECT_EQ(p.AudioPlayer->clip, p.Coins);

    // No frame runs between switching the root back on and the checks, so the panel has to reset
    // itself during activation and not in a later update.
    root->setActive(false);
    root->setActive(true);
    EXPECT_TRUE(on(p.CoinContainer));
    EXPECT_FALSE(on(p.BTNContainer));
    EXPECT_TRUE(on(p.BeginPrompt));
}

// The promotion text goes by the balance when the panel started; every press adds 100 all the same.
TEST_F(CoinPanel, CollectingAddsAHundredAndTellsWhatThePromotionStillNeeds) {
    struct Case {
        int start;
        bool promoted;
        const char* needed;  // what RequiredCoins shows when short
    };
    // The text is 1000 minus the starting balance: 300 gives "700" and 999 gives "1". Exactly 1000
    // already counts as promoted and leaves the label empty.
    for (const Case c : {Case{300, false, "700"}, Case{950, false, "50"}, Case{999, false, "1"}, Case{1000, true, ""},
                         Case{4000, true, ""}}) {
        SCOPED_TRACE(c.start);
        // Must come before build(), which takes the coin sound from the current `gm`.
        gm = &laterVisit();
        build(c.start);
        show();
        // The second press shows that the verdict is not worked out again. Starting from 950, the
        // first press brings the balance to 1050, past the limit, yet the panel still reads "50"
        // and stays unpromoted after both presses.
        for (int press = 1; press <= 2; ++press) {
            panel->CollectCoinBT();
            EXPECT_EQ(key(keys::Coins), c.start + 100 * press);
            EXPECT_EQ(panel->GameCoins->text, std::to_string(c.start + 100 * press));
            EXPECT_EQ(on(panel->promotedtext), c.promoted);
            EXPECT_EQ(on(panel->NopromotedText), !c.promoted);
            EXPECT_EQ(panel->RequiredCoins->text, c.needed);
        }
    }
}
