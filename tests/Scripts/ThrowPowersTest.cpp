/*
 * Runs five throw powers through one set of tests. `build` uses a table of member pointers to wire
 * a controller onto the player and returns a `Rig`, whose closures let a test cast, deliver a
 * contact and read the live flag without knowing the controller's type. Contacts go straight to
 * the trigger hook, except in the one test that works through the physics. Time moves only through
 * `frames` and `seconds`. The five powers sit on one player in one world, so a loop over them lets
 * one power's window end before it turns to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Rigidbody.h"
#include "PowerTargetsFixture.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/AIGangsterDeath.h"
#include "Scripts/powers/Baloon_Controller.h"
#include "Scripts/powers/Bubble_Controller.h"
#include "Scripts/powers/Cage_Controller.h"
#include "Scripts/powers/Electrify_Controller.h"
#include "Scripts/powers/HandCuffs_Controller.h"

namespace {

// One throw power on the player, as a test handles it whatever its field names.
struct Rig {
    // Also the prefix of every object `build` creates for this power, so a test can look up
    // "Cage/projectile" or "Cage/walker2" from it.
    std::string name;
    std::function<void()> cast;
    std::function<bool()> live;
    std::function<void(eng::Collider&)> hit;
    eng::BoxCollider* volume;
    eng::ParticleSystem* effect;
    eng::AudioSource* castSound;
    // Seconds from a cast until the volume closes and the live flag drops: 1.0 for Electrify, 0.5
    // for the others.
    double window;
    // Derived in `build` from the missing walker list; it picks which rows of the outcome table
    // apply to this power.
    bool cuffs;
};

// The roles of one power's fields; a null walker list means the walkers are cuffed.
template <class C>
struct Roles {
    // These are pointers to members, so one constant table describes the class and `c.*r.volume`
    // picks the field of a given controller.
    eng::Ref<eng::BoxCollider> C::*volume;
    eng::Ref<eng::ParticleSystem> C::*effect;
    bool C::*live;
    std::vector<powers::Template> C::*villains;
    std::vector<powers::Template> C::*walkers;
    std::vector<powers::Template> C::*cyclists;
    eng::AudioClipPtr C::*clip;
    powers::Template C::*projectile;
    void (C::*cast)();
    double window;
};

// The entries are positional and must follow the member order of `Roles`. The villain, walker and
// cyclist lists share one type, so swapping two of them still compiles and shows only as a wrong
// template name in a test.
const Roles<Baloon_Controller> kBaloon{&Baloon_Controller::BaloonCollider, &Baloon_Controller::BaloonScatter,
                                       &Baloon_Controller::canBaloon,      &Baloon_Controller::EnemyBaloon,
                                       &Baloon_Controller::CivilBaloon,    &Baloon_Controller::GyroBaloon,
                                       &Baloon_Controller::Baloon_BT,      &Baloon_Controller::BaloonEffect_Fab,
                                       &Baloon_Controller::BaloonEntity,   0.5};
const Roles<Bubble_Controller> kBubble{&Bubble_Controller::BubbleCollider, &Bubble_Controller::BubbleScatter,
                                       &Bubble_Controller::canBubble,      &Bubble_Controller::EnemyBubbles,
                                       &Bubble_Controller::Bubbles,        &Bubble_Controller::GyroBubble,
                                       &Bubble_Controller::Bubble_BT,      &Bubble_Controller::BubbleEffect_Fab,
                                       &Bubble_Controller::BubbleEntity,   0.5};
const Roles<Cage_Controller> kCage{&Cage_Controller::CageCollider, &Cage_Controller::CageScatter,
                                   &Cage_Controller::canCage,      &Cage_Controller::EnemyCage,
                                   &Cage_Controller::CivilCage,    &Cage_Controller::GyroCage,
                                   &Cage_Controller::Cage_BT,      &Cage_Controller::CageEffect_Fab,
                                   &Cage_Controller::CageEntity,   0.5};
const Roles<Electrify_Controller> kElectrify{
    &Electrify_Controller::ElectrifyCollider, &Electrify_Controller::ElectrifyScatter,
    &Electrify_Controller::canElectrify,      &Electrify_Controller::EnemyElectrify,
    &Electrify_Controller::CivilElectrify,    &Electrify_Controller::GyroElectrify,
    &Electrify_Controller::Electric_BT,       &Electrify_Controller::ElectEffect_Fab,
    &Electrify_Controller::ElectrifyEntity,   1.0};
// The null walker entry does two jobs: `build` skips filling that list, and it marks the rig as
// cuffs.
const Roles<HandCuffs_Controller> kCuffs{&HandCuffs_Controller::HandBox,
                                         &HandCuffs_Controller::HandThrow,
                                         &HandCuffs_Controller::CanArrest,
                                         &HandCuffs_Controller::EnemyFab,
                                         nullptr,
                                         &HandCuffs_Controller::GyroFab,
                                         &HandCuffs_Controller::HandCuff_BT,
                                         &HandCuffs_Controller::HandCuffEffect_Fab,
                                         &HandCuffs_Controller::ArrestEntity,
                                         0.5};

// Member order matters here: `throwAnim`, `hand` and `vp` are built from `player`, so `player` has
// to be declared before them.
struct ThrowPowers : PowerTargets {
    eng::Object& player = world.create("Player");
    eng::Animator& throwAnim = player.add<eng::Animator>(states({"Idle", "Fireball"}));
    eng::Object& hand = place(world.create("ThrowPosition", &player), eng::Vec3(0.3f, 1.5f, 0.5f));
    VehiclePicker& vp = player.add<VehiclePicker>();
    eng::Object& prompt = world.create("PermitPanel");
    // Null until `build` runs for Electrify, the one controller with a stick field.
    eng::Object* stick = nullptr;
    eng::Object& killPanel = world.create("MonsterKillPanel");

    // The order carries meaning. The first three values index `kTypes`, and comparing with
    // `Monster` separates civilians from villains both in `make` and in the outcome table's check.
    enum Who { Walker, Cyclist, Neither, Monster, Gangster, StartGang };
    eng::Collider& make(Who who, const char* tag, int number) {
        // Indexed by `Who`: `Walker` gives type 1, `Cyclist` type 2 and `Neither` type 0, which no
        // power swaps or arrests.
        constexpr int kTypes[] = {1, 2, 0};
        if (who < Monster) return civilian(tag, kTypes[who], number);
        eng::Collider& c = villain(who == StartGang ? "Xtreme" : "Enemy");
        eng::Object& o = c.object();
        // Each villain kind gets just one death hook, and `number` becomes that hook's `MIndex`.
        // The `tag` argument is ignored for villains.
        if (who == Monster) o.add<AIMonsterDeath>().MIndex = number;
        if (who == Gangster) o.add<AIGangsterDeath>().MIndex = number;
        if (who == StartGang) {
            auto& hook = o.add<StartGangDeath>();
            hook.MIndex = number;
            // The report that `reported` checks for is read from this picker's `isAvailable`, so
            // the hook has to point at the fixture's own picker.
            hook.VP = vp;
        }
        return c;
    }

    ThrowPowers() {
        vp.setEnabled(false);  // its own hooks never run: only its prompt and the villain-down report are watched
        vp.PermitPanel = prompt;
        vp.PlayerWalking = true;
        settings.set(keys::Ambiguity, 1);  // no walking offer after a report: only the report is watched
        killPanel.setActive(false);
        vp.MonsterKillPanel = killPanel;
        vp.Cash = world.create("Cash").add<eng::Label>("0");
    }

    // Fills every field of the power as the game scene does; the templates are named "<power>/<role><n>".
    template <class C>
    Rig build(const std::string& name, const Roles<C>& r) {
        eng::World::BuildScope scope(world);
        C& c = player.add<C>();
        eng::Object& volumeObject = world.create(name + "Volume", &player);
        auto& volume = volumeObject.add<eng::BoxCollider>(eng::Vec3(2, 2, 4));
        volume.setTrigger(true);
        c.*r.volume = volume;
        auto& effect = world.create(name + "Scatter", &player).add<eng::ParticleSystem>();
        // Tests read `isPlaying` as the sign of a hit, so the effect must not start by itself.
        effect.playOnAwake = false;
        c.*r.effect = effect;
        auto& source = world.create(name + "Sound", &player).add<eng::AudioSource>();
        c.BTEffect = source;
        c.*r.clip = clip(name + "Cast");
        // The list lengths are limits that tests rely on: villain number 3 and cyclist number 4
        // lie just outside. Template names count from 1, so number 2 yields "villain2" and number
        // 0 matches nothing.
        c.*r.villains = list(name + "/villain", 2);
        if (r.walkers) c.*r.walkers = list(name + "/walker", 3);
        c.*r.cyclists = list(name + "/cyclist", 3);
        c.*r.projectile = named(name + "/projectile");
        c.ThrowPosition = hand;
        c.VP = vp;
        c.GM = gm;
        // `ElectricStick` exists only in this class. A plain `if` would fail to compile for the
        // other four, because their instantiations would still contain the field access.
        if constexpr (std::is_same_v<C, Electrify_Controller>) {
            stick = &world.create("ElectricStick", &player);
            stick->setActive(false);
            c.ElectricStick = stick;
        }
        // The closures are called after this function returns, so they hold the controller's
        // address and a copy of the table. They are usable only while the controller exists in the
        // world.
        C* p = &c;
        return {name,
                [p, r] { (p->*r.cast)(); },
                [p, r] { return p->*r.live; },
                [p](eng::Collider& other) { p->onTriggerEnter(other); },
                &volume,
                &effect,
                &source,
                r.window,
                !r.walkers};
    }

    std::vector<Rig> all() {
        std::vector<Rig> rigs{build("Baloon", kBaloon), build("Bubble", kBubble), build("Cage", kCage),
                              build("Electrify", kElectrify), build("HandCuffs", kCuffs)};
        // A frame passes before any test gets the rigs; the cast test expects the volumes to be
        // closed by then.
        frames(1);
        return rigs;
    }
    // Still builds all five powers and then returns a copy of the named rig, so the other four are
    // on the player too, though not cast.
    Rig one(const std::string& name) {
        for (auto& r : all())
            if (r.name == name) return r;
        // An unknown name yields a rig with null pointers and empty functions; calling its `cast`
        // would throw `std::bad_function_call`.
        return {};
    }
};

TEST_F(ThrowPowers, ACastOpensAWindowThatEndsAtItsTime) {
    prompt.setActive(true);
    for (auto& r : all()) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(r.volume->enabled());
        EXPECT_FALSE(r.live());

        r.cast();
        EXPECT_TRUE(r.volume->enabled());
        EXPECT_TRUE(r.live());
        EXPECT_EQ(r.castSound->clip->name, r.name + "Cast");
        EXPECT_TRUE(r.castSound->isPlaying());
        EXPECT_EQ(throwAnim.currentState(), "Fireball");
        eng::Object* projectile = world.findByName(r.name + "/projectile");
        ASSERT_NE(projectile, nullptr);
        EXPECT_EQ(projectile->transform().position(), hand.transform().position());

        // The two waits bracket the end of the window: 0.45 s and 0.55 s for a 0.5 s window, 0.95
        // s and 1.05 s for Electrify.
        seconds(r.window - 0.05);
        EXPECT_TRUE(r.live());
        // Raised again inside the window, so that its state afterwards shows what the window's end
        // did and not what the cast did.
        prompt.setActive(true);
        seconds(0.1);
        EXPECT_FALSE(r.volume->enabled());
        EXPECT_FALSE(r.live());
        // The bubble leaves the enter-vehicle prompt as it finds it.
        EXPECT_EQ(prompt.activeSelf(), r.name == "Bubble");
    }
}

TEST_F(ThrowPowers, TheBubbleHidesThePromptAtStart) {
    prompt.setActive(true);
    build("Bubble", kBubble);
    frames(1);
    EXPECT_FALSE(prompt.activeSelf());
}

// What each throw power does to whom: villains of each kind and civilians of each kind.
TEST_F(ThrowPowers, WhatEachPowerDoesToWhom) {
    // The outcome describes only the target object. An `Untouched` target can still use up the
    // cast: the `Neither` boy of the first group stays in the world, yet the power is spent and
    // the plea is heard.
    enum Outcome { Swapped, Arrested, Untouched };
    struct Case {
        Who who;
        const char* tag;  // of a civilian
        int number;       // the villain's `MIndex` or the civilian's `index`
        bool cuffs;
        Outcome outcome;
        const char* swappedFrom;  // the role of the template that takes its place
        // In order: the civilian count rises by one, the plea lines play, the live flag drops and
        // the effect plays, the volume closes during the hit itself, and the picker turns
        // unavailable.
        bool counted, plea, spent, boxClosed, reported;
    };
    const Case cases[] = {
        {Walker, "Girl", 2, false, Swapped, "walker", true, true, true, false, false},
        {Walker, "Boy", 2, false, Swapped, "walker", true, true, true, false, false},
        {Cyclist, "Boy", 2, false, Swapped, "cyclist", true, true, true, false, false},
        {Cyclist, "Girl", 2, false, Swapped, "cyclist", true, true, true, false, false},
        {Neither, "Boy", 2, false, Untouched, "", false, true, true, false, false},
        {Monster, "", 2, false, Swapped, "villain", false, false, true, false, false},
        {Gangster, "", 1, false, Swapped, "villain", false, false, true, false, false},
        {StartGang, "", 2, false, Swapped, "villain", false, false, true, false, true},
        {Walker, "Girl", 2, true, Arrested, "", true, false, true, true, false},
        {Cyclist, "Boy", 2, true, Swapped, "cyclist", true, false, true, true, false},
        {Neither, "Boy", 2, true, Untouched, "", false, false, false, false, false},
        {Monster, "", 2, true, Swapped, "villain", false, false, true, true, false},
        {Gangster, "", 1, true, Swapped, "villain", false, false, true, true, false},
        {StartGang, "", 2, true, Swapped, "villain", false, false, true, false, true},
    };
    for (auto& r : all())
        for (auto& k : cases) {
            // Four powers run the eight rows without cuffs and the handcuffs run the other six,
            // which makes 38 combinations.
            if (k.cuffs != r.cuffs) continue;
            SCOPED_TRACE(r.name + " on case " + std::to_string(&k - cases));
            eng::Collider& target = make(k.who, k.tag, k.number);
            eng::Object& victim = target.object();
            // Copied because a swapped victim is gone by the time its name is looked up, and
            // `victim` may not be read then.
            const std::string victimName = victim.name;
            frames(1);
            settings.set(keys::CivilliansDied, 0);  // five would bring the warning call
            // An earlier `StartGang` row leaves this false, which would read as a report in the
            // next row.
            vp.isAvailable = true;
            // Removes what an earlier row's hit left playing, so that `isPlaying` below can come
            // only from this hit.
            r.effect->stop();
            r.effect->clear();

            r.cast();
            r.hit(target);
            // No time passes between the cast and this check, so a dropped flag is the work of the
            // hit and not of the window's end.
            EXPECT_EQ(r.live(), !k.spent);
            EXPECT_EQ(r.effect->isPlaying(), k.spent);
            // The cuffs close at once on most hits; the others keep their volume open until the window ends.
            EXPECT_EQ(r.volume->enabled(), !k.boxClosed);
            EXPECT_EQ(civiliansDown(), k.counted ? 1 : 0);
            EXPECT_EQ(!vp.isAvailable, k.reported);
            EXPECT_EQ(saying("NoVillian"), k.who >= Monster);
            frames(1);
            EXPECT_EQ(exists(victimName), k.outcome != Swapped);
            if (k.outcome == Swapped) {
                // For instance, Cage on a walker with number 2 must leave "Cage/walker2" in the
                // world.
                eng::Object* swapped = world.findByName(r.name + "/" + k.swappedFrom + std::to_string(k.number));
                ASSERT_NE(swapped, nullptr);
                EXPECT_EQ(swapped->transform().position(), eng::Vec3(0, 0, 3));
                // The next row can expect the same name: both walker rows without cuffs look for
                // "walker2", and a leftover would satisfy the second one falsely.
                swapped->destroy();
            }
            if (k.outcome == Arrested) {
                EXPECT_EQ(victim.tag, "Untagged");
            }
            seconds(1.05);  // the plea follows the pop by a second
            EXPECT_EQ(saying("Bubble"), k.plea);
            // Gives "LetmeoutGirl" or "LetmeoutBoy" for civilians. Villain rows have an empty tag
            // and expect no plea at all.
            EXPECT_EQ(saying(std::string("Letmeout") + k.tag), k.plea);
            if (exists(victimName)) victim.destroy();
            seconds(1.5);  // lets the window end and the lines fall quiet
        }
}

TEST_F(ThrowPowers, AStartGangVillainCaughtBringsTheKillPanel) {
    Rig r = one("Cage");
    r.cast();
    r.hit(make(StartGang, "", 1));
    // Sets only an upper limit: the panel must be up by 2.05 s after the hit, and nothing here
    // checks that it was down before.
    seconds(2.05);
    EXPECT_TRUE(killPanel.activeSelf());
}

TEST_F(ThrowPowers, AVillainWithoutAHookOrOutsideTheListIsLeftAlone) {
    for (auto& r : all()) {
        SCOPED_TRACE(r.name);
        // Three ways to miss: no death hook at all, a number above the two templates, and number
        // 0, which lies below the first template.
        eng::Collider& hookless = villain("Enemy");
        eng::Collider& unknownModel = make(Monster, "", 3);  // two villain templates only
        eng::Collider& unknownGang = make(StartGang, "", 0);
        frames(1);
        r.cast();
        for (eng::Collider* c : {&hookless, &unknownModel, &unknownGang}) r.hit(*c);
        frames(1);
        EXPECT_TRUE(r.live());
        EXPECT_TRUE(r.volume->enabled());
        EXPECT_TRUE(lines().empty());
        for (eng::Collider* c : {&hookless, &unknownModel, &unknownGang}) {
            EXPECT_FALSE(c->object().destroying());
            c->object().destroy();
        }
        // Longer than the longest window of 1.0 s, so the next power starts with this one closed.
        seconds(1.1);
    }
}

// Through the physics: the volume opens over a walker a few metres ahead, and the opening is the contact.
TEST_F(ThrowPowers, ACastAtAWalkerAheadCatchesIt) {
    Rig r = one("Bubble");
    // Moves the box up by 1 and forward by 2, so that it reaches over the walker ahead of the
    // player.
    r.volume->setCenter(eng::Vec3(0, 1, 2));
    {
        eng::World::BuildScope scope(world);
        // Kinematic bodies let the physics report the contact without forces moving either object.
        player.add<eng::Rigidbody>().isKinematic = true;
        civilian("Girl", 1, 3).object().add<eng::Rigidbody>().isKinematic = true;
    }
    frames(1);
    EXPECT_TRUE(exists("civilian-Girl"));
    r.cast();
    // No `hit` call here: the contact has to be found by the physics within these two frames.
    frames(2);
    EXPECT_FALSE(exists("civilian-Girl"));
    EXPECT_TRUE(exists("Bubble/walker3"));
    EXPECT_EQ(civiliansDown(), 1);
}

TEST_F(ThrowPowers, OnlyTheFirstOfTwoCiviliansInTheWindowIsCaught) {
    for (auto& r : all()) {
        SCOPED_TRACE(r.name);
        eng::Collider& first = civilian("Girl", 1, 1);
        eng::Collider& second = civilian("Boy", 2, 1);
        frames(1);
        settings.set(keys::CivilliansDied, 0);
        r.cast();
        r.hit(first);
        // Arrives in the same window, after the first hit has already dropped the live flag, so
        // the boy is neither counted nor removed.
        r.hit(second);
        frames(1);
        EXPECT_EQ(civiliansDown(), 1);
        EXPECT_TRUE(exists("civilian-Boy"));
        // The girl may be gone or still present, as the cuffs arrest a walker without swapping
        // her, hence the lookup before destroying.
        for (const char* n : {"civilian-Boy", "civilian-Girl"})
            if (auto* o = world.findByName(n)) o->destroy();
        seconds(1.1);
    }
}

TEST_F(ThrowPowers, ContactsThatFitNoRuleLeaveThePowerLive) {
    for (auto& r : all()) {
        SCOPED_TRACE(r.name);
        // Cyclists are used because all five powers have a cyclist list, whereas the cuffs have
        // none for walkers.
        eng::Collider& outsideList = civilian("Girl", 2, 4);  // three cyclist templates only
        eng::Collider& zeroIndex = civilian("Boy", 2, 0);
        frames(1);
        r.effect->stop();
        r.effect->clear();
        settings.set(keys::CivilliansDied, 0);
        r.cast();
        r.hit(stranger("Enemy", "Default"));
        r.hit(stranger("Untagged", "Enemy"));
        r.hit(stranger("Player", "Player"));
        r.hit(outsideList);
        r.hit(zeroIndex);
        frames(1);
        // Checked after one frame, well inside even the shortest window, so a dropped flag would
        // mean that one of the contacts was accepted.
        EXPECT_TRUE(r.live());
        EXPECT_FALSE(r.effect->isPlaying());
        EXPECT_EQ(civiliansDown(), 0);
        EXPECT_TRUE(exists("civilian-Girl"));
        EXPECT_TRUE(exists("civilian-Boy"));
        EXPECT_TRUE(lines().empty());
        outsideList.object().destroy();
        zeroIndex.object().destroy();
        seconds(1.1);
    }
}

// Nothing cancels a pending window end: a second cast inside the first window is cut short by it, and a hit spent in
// the first window is live again with the second cast.
TEST_F(ThrowPowers, ASecondCastInsideTheWindowIsCutShortByTheFirst) {
    for (auto& r : all()) {
        SCOPED_TRACE(r.name);
        eng::Collider& first = civilian("Girl", 2, 1);
        frames(1);
        settings.set(keys::CivilliansDied, 0);
        r.cast();
        r.hit(first);
        EXPECT_FALSE(r.live());
        // With a 0.5 s window the second cast comes at 0.25 s and the check at 0.55 s: past the
        // first cast's end at 0.5 s, but before the second's own end at 0.75 s.
        seconds(r.window / 2);
        r.cast();
        EXPECT_TRUE(r.live());
        EXPECT_EQ(count(r.name + "/projectile"), 2);
        seconds(r.window / 2 + 0.05);
        EXPECT_FALSE(r.live());
        EXPECT_FALSE(r.volume->enabled());
        // Lets the second cast's own end pass too, before the next power has its turn.
        seconds(r.window);
    }
}

TEST_F(ThrowPowers, TheStickOfAnEarlierShockGoesAtItsOwnTime) {
    Rig r = one("Electrify");
    r.cast();
    EXPECT_TRUE(stick->activeSelf());
    // The second cast comes at 2 s and the last check at 3.05 s. Were the stick's time counted
    // from the second cast, it would still show until 5 s.
    seconds(2);
    r.cast();
    EXPECT_TRUE(stick->activeSelf());
    seconds(1.05);
    EXPECT_FALSE(stick->activeSelf());  // at the first cast's 3 s
}

}  // namespace
