/*
 * Clicks the power demos of DemoSkills_Controller on a small stage and checks what is shown,
 * spawned, saved and offered. Showcase builds the stage in a WorldFixture, and its templates name
 * and count their copies so a test can find them. A test clicks a power, lets game time pass, then
 * reads the stage or the settings. For an unlock it also calls WatchRewarded and then plays the
 * ad's part by calling RewardedVideoCompleted on the manager. The last two tests run the
 * projectile, the caught target and the skeleton without the controller.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Ads/LogCapture.h"
#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/AbstractAd.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Button.h"
#include "Scripts/powers/DemoSkills_Controller.h"
#include "Scripts/powers/DemoSkullControl.h"
#include "Scripts/powers/DestroyDemo_Bubble.h"
#include "Scripts/powers/ThrowTravelDemo.h"
#include "Settings/Keys.h"

namespace {

using Controller = DemoSkills_Controller;

// Counts ShowAd calls and reports nothing back, so a shown video stays unfinished until a test
// calls RewardedVideoCompleted on the manager itself.
class RewardedUnit : public AbstractAd {
public:
    int shows = 0;
    void InitializeAd() override {}
    void LoadAd() override {}
    void ShowAd() override { ++shows; }
    void UpdateScript() override {}
};

// Builds one animator controller on the first call and hands the same one to each later caller.
// The states of the figures, the camera and the skeleton sit in one table, so any of them can use
// it; each state has its own clip with its length set to 1.
eng::ControllerPtr stageStates() {
    static const auto states = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        for (const char* s :
             {"Idle", "cammovex", "camermoveCage", "PlayerIdle", "DemoIdle", "Fireball", "eyelaser", "ThrowFire",
              "ElectricShock", "PrayDemo1", "PrayDemo2", "GettingLaserDamage", "BurnVillian"})
            c->addState(s, std::make_shared<eng::AnimationClip>(s)).clip->setLength(1);
        return c;
    }();
    return states;
}

// The stage with every field of the controller set, each object named after its field, and a rewarded video ready
// in the ad manager. Templates build an object named after their field, so a test can find each copy.
struct Showcase : WorldFixture {
    // These three pointers are borrowed from objects created in the world, and they stay null
    // until build() has run.
    Controller* c = nullptr;
    HybridAdManager* manager = nullptr;
    RewardedUnit* unit = nullptr;
    std::map<std::string, int> spawned;

    // Passing false leaves the stage unbuilt, so a test can write settings first and then call
    // build() itself. Unlock keys have to be in place before the controller starts, because that
    // is when it hides the locks.
    explicit Showcase(bool build = true) {
        if (build) this->build();
    }

    void build() {
        eng::World::BuildScope scope(world);
        // The manager stands under a root of its own, not under the stage, so it is still there
        // after a test destroys the showcase object.
        eng::Object& ads = world.create("HybridAdManager");
        manager = &ads.add<HybridAdManager>();
        unit = &world.create("MaxRewardedHi", &ads).add<RewardedUnit>();
        unit->AdReady = true;
        manager->RewardedDictionary[AdPriority::Hi] = unit;

        eng::Object& root = world.create("Showcase");
        c = &root.add<Controller>();
        auto obj = [&](const char* name, bool on = true) {
            eng::Object& o = world.create(name, &root);
            o.setActive(on);
            return eng::Ref<eng::Object>(o);
        };
        auto figure = [&](const char* name, bool on = true) {
            auto o = obj(name, on);
            o->add<eng::Animator>(stageStates());
            return o;
        };
        // Makes a template that counts each use in `spawned` and creates its copy without a
        // parent; copy() depends on that, since it searches only the roots. The template keeps
        // pointers to this fixture and to the name, so it must not run after the fixture has gone,
        // and the name has to be a literal or live as long.
        auto made = [this](const char* name) {
            return [this, name](eng::World& w) -> eng::Object& {
                ++spawned[name];
                return w.create(name);
            };
        };
        c->WatchVideo_Panel = obj("WatchVideo_Panel");
        c->Player = figure("Player");
        c->DemoCharacter = figure("DemoCharacter");
        c->Electric_Charcter = figure("Electric_Charcter", false);
        c->HandCuffCharacter = figure("HandCuffCharacter", false);
        c->FireEffect = obj("FireEffect", false);
        c->ElectricEffect = obj("ElectricEffect", false);
        c->LaserEffect = obj("LaserEffect", false);
        c->LaserEffect2 = obj("LaserEffect2", false);
        c->SkullSkeleton = made("SkullSkeleton");
        c->LaserSkeleton = made("LaserSkeleton");
        c->BubbleFab = made("BubbleFab");
        c->CageFab = made("CageFab");
        c->BaloonFab = made("BaloonFab");
        c->ElectricStick = obj("ElectricStick", false);
        c->EffectCarrier = obj("EffectCarrier")->add<eng::AudioSource>();
        c->EffectCarrierSecond = obj("EffectCarrierSecond")->add<eng::AudioSource>();
        c->ECharacterPos = obj("ECharacterPos");
        c->ECharacterPos->transform().setPosition({3, 0, 5});
        c->ThrowPosition = obj("ThrowPosition");
        c->LCharactrPos = obj("LCharactrPos");
        // The half turn about y makes this marker face along -z, the direction that the spawned
        // targets are later checked to face.
        c->LCharactrPos->transform().setPositionAndRotation({0, 0, 6}, eng::fromEuler({0, 180, 0}));
        c->BaloonInsPos = obj("BaloonInsPos");
        c->BaloonInsPos->transform().setPosition({0, 2, 6});
        // This differs from LCharactrPos at {0, 0, 6}, so a copy put where the target stood can be
        // told from one put at the marker.
        c->DemoCharacter->transform().setPosition({0.5f, 0, 7});
        c->ElectricThrowEffect = made("ElectricThrowEffect");
        c->BubbleThrowEffect = made("BubbleThrowEffect");
        c->CagethrowEffect = made("CagethrowEffect");
        c->BaloonThrowEffect = made("BaloonThrowEffect");
        c->HandCuffThrowEffect = made("HandCuffThrowEffect");
        // Lock1 to Lock7 land at indexes 0 to 6, so the lock of power n is SkillLocks[n - 1].
        for (int i = 1; i <= 7; ++i) c->SkillLocks.push_back(obj(("Lock" + std::to_string(i)).c_str()));
        for (int i = 0; i < 8; ++i)
            c->SkillButtons.push_back(obj(("Skill" + std::to_string(i)).c_str())->add<eng::Button>());
        c->Play_BT = obj("Play_BT", false);
        c->CameraX = figure("CameraX")->get<eng::Animator>();
        // Starts active, unlike Play_BT above, so the first test can tell that the controller
        // hides it.
        c->DogDemo_Cut = obj("DogDemo_Cut");
        c->Rewarded_P = obj("Rewarded_P", false);
    }

    bool shown(const eng::Ref<eng::Object>& o) const { return o->activeSelf(); }
    // One dead button is enough to make this false; it is true only when all of them can be
    // clicked.
    bool buttonsOn() const {
        for (auto& b : c->SkillButtons)
            if (!b->interactable) return false;
        return true;
    }
    int key(eng::IntKey k) const { return settings.get(k); }
    std::string state(const eng::Ref<eng::Object>& o) const { return o->get<eng::Animator>()->currentState(); }
    // Returns the first root of that name that is not being destroyed, or null if there is none.
    // Objects under the stage are not roots, so a field's own object is never mistaken for a
    // spawned copy.
    eng::Object* copy(const char* name) const {
        for (eng::Object* o : world.roots())
            if (o->name == name && !o->destroying()) return o;
        return nullptr;
    }
};

// One row per power. The number is the value a click saves in CurrentPower, and number - 1 is the
// index of its unlock key and its lock. The lock time is how many seconds the buttons stay dead
// after the click.
struct PowerCase {
    const char* name;
    void (Controller::*click)();
    int number;  // 0: the free handcuffs
    double lockTime;
};
const PowerCase kPowers[] = {
    {"laser", &Controller::OnClick_Laser, 1, 3.4},    {"cage", &Controller::OnClick_Cage, 2, 5.7},
    {"fire", &Controller::OnClick_Fire, 3, 4.3},      {"bubble", &Controller::OnClick_Bubble, 4, 2.7},
    {"balloon", &Controller::OnClick_Baloon, 5, 6.7}, {"electric", &Controller::OnClick_Electric, 6, 8.7},
    {"dog", &Controller::OnClick_Dog, 7, 5.5},        {"handcuffs", &Controller::OnClick_HandCuff, 0, 4.7},
};

TEST(Showcase, AFreshInstallShowsEveryLockAndThePlayButton) {
    Showcase s;
    s.frames(1);
    for (auto& lock : s.c->SkillLocks) EXPECT_TRUE(lock->activeSelf());
    EXPECT_TRUE(s.shown(s.c->Play_BT));
    EXPECT_FALSE(s.shown(s.c->WatchVideo_Panel));
    EXPECT_FALSE(s.shown(s.c->DogDemo_Cut));
    EXPECT_EQ(s.state(s.c->Player), "PlayerIdle");
    EXPECT_EQ(s.state(s.c->DemoCharacter), "DemoIdle");
}

TEST(Showcase, UnlockedPowersLoseTheirLockAtStart) {
    Showcase s(false);
    s.settings.set(keys::CageUnlock, 1);
    s.settings.set(keys::DogUnlock, 1);
    s.build();
    s.frames(1);
    // With powers 2 and 7 unlocked, the locks at indexes 1 and 6 are hidden and the other five
    // stay.
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(s.c->SkillLocks[size_t(n - 1)]->activeSelf(), n != 2 && n != 7) << n;
}

// Every demo holds the buttons dead for exactly its length, offers the video for a locked power and play for an
// unlocked or free one, and leaves the stage as it found it.
TEST(Showcase, EachPowerPlaysItsDemoWithTheButtonsDeadAndTheRightOffer) {
    for (bool unlocked : {false, true})
        for (const PowerCase& p : kPowers) {
            SCOPED_TRACE(std::string(p.name) + (unlocked ? " unlocked" : " locked"));
            Showcase s(false);
            // A value other than 0 is put here first, so the handcuffs case can show that a free
            // power leaves the saved choice at 4 instead of writing its own number.
            s.settings.set(keys::CurrentPower, 4);
            // The handcuffs have no unlock key; without the check on the number, 0 - 1 would turn
            // into a huge index.
            if (unlocked && p.number) s.settings.set(keys::PowerUnlock[size_t(p.number - 1)], 1);
            s.build();
            s.frames(1);
            s.c->DogDemo_Cut->setActive(false);
            (s.c->*p.click)();
            EXPECT_EQ(s.key(keys::CurrentPower), p.number ? p.number : 4);
            const bool play = unlocked || p.number == 0;
            EXPECT_EQ(s.shown(s.c->Play_BT), play);
            EXPECT_EQ(s.shown(s.c->WatchVideo_Panel), !play);
            EXPECT_FALSE(s.buttonsOn());
            // These two waits bracket the end of the demo. The laser, at 3.4 seconds, must still
            // hold the buttons at 3.35 and have released them by 3.45, so a change to a demo's
            // timing needs the same change in kPowers.
            s.seconds(p.lockTime - 0.05);
            EXPECT_FALSE(s.buttonsOn());
            s.seconds(0.1);
            EXPECT_TRUE(s.buttonsOn());
            EXPECT_TRUE(s.shown(s.c->DemoCharacter));
            EXPECT_TRUE(s.shown(s.c->Player));
            for (auto* off : {&s.c->FireEffect, &s.c->ElectricEffect, &s.c->LaserEffect, &s.c->LaserEffect2,
                              &s.c->ElectricStick, &s.c->Electric_Charcter, &s.c->HandCuffCharacter, &s.c->DogDemo_Cut})
                EXPECT_FALSE(s.shown(*off)) << (*off)->name;
            EXPECT_EQ(s.state(s.c->Player), "PlayerIdle");
            EXPECT_EQ(s.c->CameraX->currentState(), "Idle");
        }
}

// Follows each spawning demo for 0.75 seconds: the projectile, if the power has one, must exist
// after 0.25 seconds, and the target's copy by the end, standing at the expected place while
// DemoCharacter is hidden.
TEST(Showcase, TheThrowsAndBurnsPutTheirCopiesWhereTheyBelong) {
    struct Case {
        void (Controller::*click)();
        const char* projectile;  // null: no projectile
        const char* target;
        eng::Vec3 at;
    };
    const Case cases[] = {
        {&Controller::OnClick_Bubble, "BubbleThrowEffect", "BubbleFab", {0, 0, 6}},
        {&Controller::OnClick_Cage, "CagethrowEffect", "CageFab", {0, 0, 6}},
        {&Controller::OnClick_Baloon, "BaloonThrowEffect", "BaloonFab", {0, 2, 6}},
        {&Controller::OnClick_Laser, nullptr, "LaserSkeleton", {0, 0, 6}},
        {&Controller::OnClick_Fire, nullptr, "SkullSkeleton", {0.5f, 0, 7}},  // where the target stood
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.target);
        // A new stage for each case starts the spawn counts at zero, so a count of 1 means that
        // this click alone made the copy.
        Showcase s;
        s.frames(1);
        (s.c->*k.click)();
        s.seconds(0.25);
        if (k.projectile) {
            EXPECT_EQ(s.spawned[k.projectile], 1);
        }
        s.seconds(0.5);
        ASSERT_EQ(s.spawned[k.target], 1);
        eng::Object* copy = s.copy(k.target);
        ASSERT_NE(copy, nullptr);
        EXPECT_NEAR(glm::distance(copy->transform().position(), k.at), 0, 1e-4);
        EXPECT_FALSE(s.shown(s.c->DemoCharacter));
        // The fire's skeleton is left out of the facing check, as it appears where the target
        // stood and not at the turned marker. Building a std::string makes this compare the text
        // and not two pointers.
        if (k.target != std::string("SkullSkeleton")) {
            EXPECT_NEAR(glm::dot(copy->transform().forward(), eng::Vec3{0, 0, -1}), 1, 1e-4);
        }
    }
}

// Checks the demos that hide the target behind a second figure, reading them at moments inside
// each demo, so the waits add up from the click: 0.75, 3.75 and 8.75 seconds for the shock.
TEST(Showcase, TheShockAndTheCuffsSwapInTheirDoubles) {
    Showcase s;
    s.frames(1);
    s.c->Electric_Charcter->transform().setPosition({9, 9, 9});  // moved by its own shock animation
    s.c->OnClick_Electric();
    EXPECT_TRUE(s.shown(s.c->ElectricStick));
    s.seconds(0.75);
    EXPECT_TRUE(s.shown(s.c->Electric_Charcter));
    EXPECT_EQ(s.state(s.c->Electric_Charcter), "ElectricShock");
    EXPECT_EQ(s.c->EffectCarrier->clip, s.c->ElectricShock);
    s.seconds(3);
    EXPECT_TRUE(s.shown(s.c->ElectricEffect));
    EXPECT_FALSE(s.shown(s.c->ElectricStick));
    // The total is now 8.75 seconds, just past the 8.7 of the electric demo, so the double must be
    // back at ECharacterPos and the buttons are free for the next click.
    s.seconds(5);
    EXPECT_NEAR(glm::distance(s.c->Electric_Charcter->transform().position(), eng::Vec3{3, 0, 5}), 0, 1e-4);

    s.c->OnClick_HandCuff();
    s.seconds(0.75);
    EXPECT_EQ(s.state(s.c->HandCuffCharacter), "PrayDemo1");
    s.seconds(1);
    EXPECT_EQ(s.state(s.c->HandCuffCharacter), "PrayDemo2");
}

// Walks the whole path to an unlock: the click saves the power, WatchRewarded swaps the offer for
// the Rewarded_P panel, the video shows about a second later, and its completion saves the key and
// refreshes the screen.
TEST(Showcase, AVideoWatchedToTheEndUnlocksThePowerForGood) {
    LogCapture log;
    Showcase s;
    s.frames(1);
    s.c->OnClick_Cage();
    s.c->WatchRewarded();
    EXPECT_FALSE(s.shown(s.c->WatchVideo_Panel));
    EXPECT_TRUE(s.shown(s.c->Rewarded_P));
    // The show falls between 0.9 and 1.1 seconds after WatchRewarded; until then the unit must not
    // have been asked.
    s.seconds(0.9);
    EXPECT_EQ(s.unit->shows, 0);
    s.seconds(0.2);
    EXPECT_FALSE(s.shown(s.c->Rewarded_P));
    EXPECT_EQ(s.unit->shows, 1);
    s.manager->RewardedVideoCompleted({});
    EXPECT_EQ(s.key(keys::CageUnlock), 1);
    // The cage is power 2, so its lock is at index 1; the one at index 0 belongs to the laser and
    // must stay.
    EXPECT_FALSE(s.c->SkillLocks[1]->activeSelf());
    EXPECT_TRUE(s.c->SkillLocks[0]->activeSelf());
    EXPECT_TRUE(s.shown(s.c->Play_BT));
    EXPECT_FALSE(s.shown(s.c->WatchVideo_Panel));
    EXPECT_TRUE(log.has("Entered2"));
}

// RewardedVideoCompleted is never called here, which is how a video closed early looks to the
// controller. Showing the video alone must save no key.
TEST(Showcase, AVideoClosedEarlyUnlocksNothingAndHidesBothOffers) {
    Showcase s;
    s.frames(1);
    s.c->OnClick_Fire();
    s.c->WatchRewarded();
    s.seconds(1.1);
    EXPECT_EQ(s.unit->shows, 1);
    s.seconds(5);
    for (eng::IntKey k : keys::PowerUnlock) EXPECT_EQ(s.key(k), 0) << k.name;
    EXPECT_FALSE(s.shown(s.c->Play_BT));
    EXPECT_FALSE(s.shown(s.c->WatchVideo_Panel));
    EXPECT_TRUE(s.c->SkillLocks[2]->activeSelf());
}

// The reward unlocks the power clicked last, which may not be the one whose offer was opened.
TEST(Showcase, ALateRewardUnlocksThePowerClickedLast) {
    Showcase s;
    s.frames(1);
    s.c->OnClick_Laser();
    s.c->WatchRewarded();
    // Four seconds cover both the laser's 3.4 second demo and the delay before the video, so the
    // dog is clicked on a free stage with the reward still owed.
    s.seconds(4);
    s.c->OnClick_Dog();
    s.manager->RewardedVideoCompleted({});
    EXPECT_EQ(s.key(keys::LaserUnlock), 0);
    EXPECT_EQ(s.key(keys::DogUnlock), 1);
    EXPECT_FALSE(s.c->SkillLocks[6]->activeSelf());
}

// No power is clicked before the video, so its reward has no key to set, yet the play button must
// still be there afterwards.
TEST(Showcase, ARewardWithNoPowerToUnlockOnlyRefreshesTheScreen) {
    Showcase s;
    s.frames(1);
    s.c->WatchRewarded();
    s.seconds(1.1);
    s.manager->RewardedVideoCompleted({});
    for (eng::IntKey k : keys::PowerUnlock) EXPECT_EQ(s.key(k), 0) << k.name;
    EXPECT_TRUE(s.shown(s.c->Play_BT));
}

// The video may pay after the player has left the showcase: the unlock still holds.
TEST(Showcase, ARewardAfterTheShowcaseHasGoneStillUnlocks) {
    Showcase s;
    s.frames(1);
    s.c->OnClick_Electric();
    s.c->WatchRewarded();
    s.seconds(1.1);
    // After the next frame s.c points to a destroyed controller, so the rest of the test may use
    // only the manager, the settings and the world.
    s.c->object().destroy();
    s.frames(1);
    s.manager->RewardedVideoCompleted({});
    EXPECT_EQ(s.key(keys::ElectricUnlock), 1);
    EXPECT_EQ(s.world.hookErrors(), 0u);
}

// Flies one projectile along its own forward axis. The quarter turn about y makes that +x, so
// speed 8 for 0.3 seconds gives 2.4 units, and the tolerance of 0.3 allows for under 0.04 seconds
// of flight.
TEST(ShowcaseEffects, AProjectileFliesStraightAndIsGoneInHalfASecond) {
    WorldFixture f;
    eng::Object* o = nullptr;
    {
        eng::World::BuildScope scope(f.world);
        o = &f.world.create("Bubble");
        o->transform().setRotation(eng::fromEuler({0, 90, 0}));
        o->add<eng::Rigidbody>();
        o->add<ThrowTravelDemo>().speed = 8;
    }
    // The raw pointer dangles once the projectile destroys itself; the Ref can still be tested
    // then and reads false.
    eng::Ref<eng::Object> ref(*o);
    f.seconds(0.3);
    EXPECT_FALSE(o->get<eng::Rigidbody>()->useGravity);
    const eng::Vec3 p = o->transform().position();
    EXPECT_NEAR(p.x, 8 * 0.3, 0.3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    f.seconds(0.25);
    EXPECT_FALSE(ref);
}

// Reads both effects on one clock: the skeleton takes damage at 0.1 seconds and burns by 1.1,
// while the bubble is still there at 1.1 and gone by 2.1.
TEST(ShowcaseEffects, ACaughtTargetClearsItselfAndASkeletonBurns) {
    WorldFixture f;
    eng::Object *bubble = nullptr, *skull = nullptr;
    {
        eng::World::BuildScope scope(f.world);
        bubble = &f.world.create("Bubble");
        bubble->add<DestroyDemo_Bubble>();
        skull = &f.world.create("Skull");
        auto& a = skull->add<eng::Animator>(stageStates());
        skull->add<DemoSkullControl>().V = a;
    }
    eng::Ref<eng::Object> b(*bubble);
    f.seconds(0.1);
    EXPECT_EQ(skull->get<eng::Animator>()->currentState(), "GettingLaserDamage");
    f.seconds(1);
    EXPECT_EQ(skull->get<eng::Animator>()->currentState(), "BurnVillian");
    EXPECT_TRUE(b);
    f.seconds(1);
    EXPECT_FALSE(b);
}

}  // namespace
