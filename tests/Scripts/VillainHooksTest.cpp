// The villains' own hooks: how a laser contact, a power's hit and the villain's removal reach its roadside scene and
// the villain-down report; the timed villain; the dummies that wake into fighters; the magicians' attacks and what
// they cost the player.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/animation/Animator.h"
#include "Engine/animation/AnimatorController.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/ui/Label.h"
#include "Kits/CharacterFixture.h"
#include "Kits/character/ThirdPersonController.h"
#include "Scripts/missions/Markers.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/AIGangsterDeath.h"
#include "Scripts/powers/CivilBubbleController.h"
#include "Scripts/powers/FakeGangsterBoss.h"
#include "Scripts/powers/GangDead_Laser.h"
#include "Scripts/powers/HealthAttack.h"
#include "Scripts/powers/MagicAttack.h"
#include "Scripts/powers/MonsterBubble.h"
#include "Scripts/powers/MonsterBubbleAxe.h"
#include "Scripts/powers/VillainAI.h"
#include "Scripts/powers/VillianDethrone.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

// Gives each named state a clip of its own, one second long. Tests name a neutral state such as
// "Stand" or "Idle" besides the ones a script should play, so that finding one of the latter
// current says something about the script.
eng::ControllerPtr statesOf(std::initializer_list<const char*> names) {
    auto c = std::make_shared<eng::AnimatorController>();
    for (const char* s : names) c->addState(s, std::make_shared<eng::AnimationClip>(s)).clip->setLength(1);
    return c;
}

// Members are initialised in the order they are declared, and that order matters here: contacts
// must exist before laser and fist, because contact() counts it up while those two are built, and
// playerObject must exist before the picker is added to it.
struct Villains : ::testing::Test, CharacterFixture {
    // Spaces the contact objects along x, 50 apart: the laser ends at x = 50, the fist at x = 100,
    // and a collider made by a test itself at x = 150.
    int contacts = 0;
    eng::Object& playerObject = world.create("Player");
    VehiclePicker& vp = playerObject.add<VehiclePicker>();
    eng::Collider& laser = contact("Laser", "LaserEye");
    eng::Collider& fist = contact("Fist", "Ignore Ragdoll");

    Villains() {
        vp.VSpawn_Btn = world.create("VSpawn_Btn");
        vp.MonsterKillPanel = world.create("MonsterKillPanel");
        vp.MonsterKillPanel->setActive(false);
        vp.Cash = world.create("Cash").add<eng::Label>();
        // The player with the picker, the cash label and the contact colliders have to outlive a
        // scene load, because one of the removal cases loads another scene and goes on using them
        // afterwards.
        world.makePersistent(playerObject);
        world.makePersistent(vp.Cash->object());
        frames(1);
        // Busy, so that no mission is offered a minute after a report: what follows a report is the offers' own.
        settings.set(keys::Ambiguity, 1);
    }
    // Every test built on this fixture also checks that no script hook failed. For tests that
    // expect nothing to happen, such as the one with hooks lacking their scene, this is half of
    // the result.
    ~Villains() override { EXPECT_EQ(world.hookErrors(), 0u); }

    // Makes a trigger box whose tag says what touches the villain. It lies 100 below the ground
    // plane, so the physics step does not bring it into contact with the figures near the origin.
    eng::Collider& contact(const char* name, const char* tag) {
        // Out of everybody's way: these only ever reach a hook by hand.
        eng::Object& o = world.create(name);
        o.tag = tag;
        o.transform().setPosition({50.0f * float(++contacts), -100, 0});
        world.makePersistent(o);
        auto& box = o.add<eng::BoxCollider>(eng::Vec3(1));
        box.setTrigger(true);
        return box;
    }
    // Delivers the trigger entry straight to the villain's scripts, without a physics step. The
    // contact therefore happens once per call and has taken effect by the time the next line runs,
    // and the villain needs no collider.
    void touch(eng::Object& villain, eng::Collider& by) { world.sendTriggerEnter(villain, by); }

    // Whether a villain-down report reached the picker since the last look; the latch is lifted again so that every
    // report can be counted.
    bool reported() {
        // A report shows as isAvailable having gone false. Reading also resets it, so each call
        // covers only the time since the call before; two reports in between still read as a
        // single true.
        const bool r = !vp.isAvailable;
        vp.isAvailable = true;
        return r;
    }

    // A roadside scene: its root carries the controller and the sweep's marker; the first civilian's object is what
    // the cheer hides.
    template <class Scene>
    Scene& scene(const char* name) {
        eng::World::BuildScope scope(world);
        eng::Object& root = world.create(name);
        root.add<ComponentFinder>();
        Scene& s = root.add<Scene>();
        // The cheer is recognised later by this object having been switched off, so a scene
        // without it could not be asked whether it cheered.
        s.C1Object = world.create("C1", &root);
        return s;
    }
    template <class Scene>
    static bool cheered(const Scene& s) {
        // Reads through C1Object, so it may be asked only while the scene still stands. Tests that
        // remove the scene keep their own Ref to the civilian instead.
        return !s.C1Object->activeSelf();
    }
    // The villain becomes a child of the scene root, so destroying the root takes it along. The
    // removal tests depend on this to tell a villain that goes alone from one that goes with its
    // scene.
    eng::Object& villainIn(eng::Object& root, const char* name = "Villain") { return world.create(name, &root); }
    GangsterEnemyAI& gunmanIn(eng::Object& root) {
        GangsterEnemyAI& g = walker<GangsterEnemyAI>("Gunman", {0, 0, 10}, "Enemy");
        // With his own shooting off, what happens to the gunman comes from the calls the test
        // makes.
        g.shootsOnItsOwn = false;
        g.object().setParent(&root);
        return g;
    }
};

// ---- death hooks ----

TEST_F(Villains, DeathHooksActOnTheFirstLaserContactOnlyButOnEveryPowerHit) {
    // The three hooks have no common type here, so each case carries two functions: one adds the
    // hook and links it to its scene or to the picker, the other delivers a power's hit by calling
    // Villian_Death() directly.
    struct Case {
        const char* hook;
        std::function<void(Villains&, eng::Object&)> attach;
        std::function<void(eng::Object&)> powerHit;
    };
    const Case cases[] = {
        {"AIGangsterDeath",
         [](Villains& t, eng::Object& v) { v.add<AIGangsterDeath>().CB = t.scene<CivilBubbleController>("Gangsters"); },
         [](eng::Object& v) { v.get<AIGangsterDeath>()->Villian_Death(); }},
        {"AIMonsterDeath",
         [](Villains& t, eng::Object& v) { v.add<AIMonsterDeath>().MB = t.scene<MonsterBubbleAxe>("AxeMonster"); },
         [](eng::Object& v) { v.get<AIMonsterDeath>()->Villian_Death(); }},
        {"StartGangDeath", [](Villains& t, eng::Object& v) { v.add<StartGangDeath>().VP = t.vp; },
         [](eng::Object& v) { v.get<StartGangDeath>()->Villian_Death(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        eng::Object& villain = world.create("Villain");
        c.attach(*this, villain);
        frames(1);
        // A contact with another tag must neither report nor use up the hook's single laser
        // contact; the laser touch that follows shows that it is still available.
        touch(villain, fist);
        EXPECT_FALSE(reported());
        touch(villain, laser);
        EXPECT_TRUE(reported());
        touch(villain, laser);
        EXPECT_FALSE(reported());
        // The laser's once-only rule must not block this path. By now the hook has had one laser
        // contact that counted and one that was ignored, and the power's hit still has to report.
        c.powerHit(villain);
        EXPECT_TRUE(reported()) << "a power's hit acts after the laser has spent the hook";
        villain.destroy();
        frames(1);
    }
}

TEST_F(Villains, HooksWithoutTheirSceneChangeNothing) {
    eng::Object& villain = world.create("Villain");
    // The references to scene, picker and controller all stay empty. Both ways into the hooks are
    // tried, first the contact and then the removal, and each has to pass over the missing
    // reference without a report or a hook error.
    villain.add<AIGangsterDeath>();
    villain.add<StartGangDeath>();
    villain.add<GangDead_Laser>();
    villain.add<SwordMonsterFeafLaser>();
    villain.add<MonsterDead_Laser>();
    frames(1);
    touch(villain, laser);
    villain.destroy();
    frames(1);
    EXPECT_FALSE(reported());
}

// ---- laser hooks ----

TEST_F(Villains, ALaseredGunmanFallsAtOnceAndReportsFromTheContactAndAgainAsHeGoes) {
    auto& gangsters = scene<CivilBubbleController>("Gangsters");
    const eng::Ref<CivilBubbleController> sceneRef(gangsters);  // tests as gone once the scene is destroyed
    GangsterEnemyAI& gunman = gunmanIn(gangsters.object());
    // The hook needs both links: Shooter is the gunman it brings down, CV the scene that cheers
    // and passes on the report.
    auto& hook = gunman.object().add<GangDead_Laser>();
    hook.Shooter = gunman;
    hook.CV = gangsters;
    frames(1);

    // No frame passes between the contact and these checks, so death, the request for removal, the
    // cheer and the report all have to happen inside the contact itself.
    touch(gunman.object(), laser);
    EXPECT_TRUE(gunman.isDead());
    EXPECT_TRUE(gunman.object().destroying());
    EXPECT_TRUE(cheered(gangsters));
    EXPECT_TRUE(reported());
    // The gunman is marked for removal but stays in the world until the next frame, so a second
    // contact can still reach his hook.
    touch(gunman.object(), laser);
    EXPECT_TRUE(reported()) << "no once-guard on a laser hook";
    frames(1);
    EXPECT_TRUE(reported()) << "the gunman's removal reports once more";

    // The wait is cut around the 12 s mark: one frame and 11.9 s leave the scene standing, and 0.2
    // s more carries the clock past it.
    seconds(11.9);
    EXPECT_TRUE(bool(sceneRef));
    seconds(0.2);
    EXPECT_FALSE(bool(sceneRef)) << "the scene goes 12 s after the fall";
}

TEST_F(Villains, AGunmanStruckDownByHisAnimationGoesThreeSecondsLaterAndReports) {
    auto& gangsters = scene<CivilBubbleController>("Gangsters");
    GangsterEnemyAI& gunman = gunmanIn(gangsters.object());
    // Shooter stays unset, as no laser touches him in this test. The report has to come from the
    // hook noticing his removal, for which CV is enough.
    gunman.object().add<GangDead_Laser>().CV = gangsters;
    frames(1);
    gunman.EnableShootX();
    EXPECT_TRUE(gunman.debugAim && gunman.debugShoot);
    // Held as a Ref because the object is gone by the end; a plain reference could not be asked
    // whether it still exists.
    const eng::Ref<eng::Object> body = gunman.object();
    gunman.GangsterDeath();
    seconds(2.9);
    EXPECT_TRUE(bool(body));
    // Still silent at 2.9 s: on this path the fall itself reports nothing, and the report arrives
    // only with the removal at 3 s.
    EXPECT_FALSE(reported());
    seconds(0.2);
    EXPECT_FALSE(bool(body));
    EXPECT_TRUE(reported());
    EXPECT_TRUE(cheered(gangsters));
}

// A villain that goes with its scene was never brought down; one that a power takes away alone was.
TEST_F(Villains, OnlyAVillainTakenAwayAloneReportsFromItsRemoval) {
    struct Case {
        const char* removal;
        // Called for each scene while its objects are still there: a load has taken the second away already.
        std::function<void(Villains&, eng::Object& root, eng::Object& villain)> remove;
        bool reports;
    };
    // Only the first case removes the villain and leaves its scene standing. In the other three
    // the scene goes too, whether by its own root, by the picker's sweep or by a load, and the
    // hook must then stay silent.
    const Case cases[] = {
        {"a power destroys the villain", [](Villains&, eng::Object&, eng::Object& v) { v.destroy(); }, true},
        {"the scene's own removal", [](Villains&, eng::Object& root, eng::Object&) { root.destroy(); }, false},
        {"the sweep at a mission start", [](Villains& t, eng::Object&, eng::Object&) { t.vp.FindPacks(); }, false},
        {"a scene load", [](Villains& t, eng::Object&, eng::Object&) { t.world.loadSceneNow("Elsewhere"); }, false},
    };
    // The load case needs a scene to go to. It holds one plain object, so anything found from the
    // old scenes afterwards would be a leftover.
    catalog.add("Elsewhere", [](eng::World& w) { w.create("elsewhere"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removal);
        auto& gangsters = scene<CivilBubbleController>("Gangsters");
        eng::Object& gunman = villainIn(gangsters.object());
        gunman.add<GangDead_Laser>().CV = gangsters;
        auto& swords = scene<MonsterBubble>("SwordMonster");
        eng::Object& monster = villainIn(swords.object());
        monster.add<SwordMonsterFeafLaser>().Bubble = swords;
        frames(1);

        // The Refs are taken before the removal. Afterwards the scenes themselves may be gone, and
        // reading C1Object through them would touch destroyed objects.
        const eng::Ref<eng::Object> c1 = gangsters.C1Object, s1 = swords.C1Object;
        const eng::Ref<eng::Object> swordRoot(&swords.object()), swordVillain(&monster);
        c.remove(*this, gangsters.object(), gunman);
        // The second removal runs only if its objects are still there. The sweep and the load act
        // on the whole world rather than on one scene, so the first call may already have taken
        // the sword-monster scene away.
        if (swordRoot && swordVillain) c.remove(*this, *swordRoot, *swordVillain);
        frames(1);
        EXPECT_EQ(reported(), c.reports);
        if (c.reports) {
            EXPECT_FALSE(c1->activeSelf());
            EXPECT_FALSE(s1->activeSelf()) << "the sword-monster scene cheers, and reports nothing of its own";
            // After a real defeat the scenes stay up for 12 s, so this case has to wait them out
            // before the checks below. In the other cases they are already gone after the single
            // frame.
            seconds(12.1);
        }
        EXPECT_FALSE(bool(c1));
        EXPECT_FALSE(bool(s1));
    }
}

TEST_F(Villains, LaseredMonstersHideTheirFigureThreeSecondsLaterAndOnlyTheAxeMonsterReports) {
    auto& axe = scene<MonsterBubbleAxe>("AxeMonster");
    auto& swords = scene<MonsterBubble>("SwordMonster");
    MonsterEnemyAI& axeMonster = walker<MonsterEnemyAI>("Axe", {0, 0, 10}, "Enemy");
    MonsterEnemyAI& swordMonster = walker<MonsterEnemyAI>("Sword", {5, 0, 10}, "Enemy");
    axeMonster.object().setParent(&axe.object());
    swordMonster.object().setParent(&swords.object());
    // The figure is a separate child object, which lets the test tell a hidden figure from a
    // monster that has been removed or has died.
    for (MonsterEnemyAI* m : {&axeMonster, &swordMonster})
        m->MonsterPlayer = world.create("MonsterPlayer", &m->object());
    auto& axeHook = axeMonster.object().add<MonsterDead_Laser>();
    axeHook.Controller = axeMonster;
    axeHook.Bubble = axe;
    auto& swordHook = swordMonster.object().add<SwordMonsterFeafLaser>();
    swordHook.Controller = swordMonster;
    swordHook.Bubble = swords;
    frames(1);

    // The sword monster goes first on purpose. The report latch is shared, so its silence can be
    // read only before the axe monster has sent a report.
    touch(swordMonster.object(), laser);
    EXPECT_TRUE(cheered(swords));
    EXPECT_FALSE(reported());
    touch(axeMonster.object(), laser);
    EXPECT_TRUE(cheered(axe));
    EXPECT_TRUE(reported());
    // Both figures are due 3 s after their contacts, which happened without a frame in between.
    // The figure is still visible at 2.9 s, and both are hidden at 3.1 s.
    seconds(2.9);
    EXPECT_TRUE(axeMonster.MonsterPlayer->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(axeMonster.MonsterPlayer->activeSelf());
    EXPECT_FALSE(swordMonster.MonsterPlayer->activeSelf());
    EXPECT_FALSE(axeMonster.isDead()) << "hiding the figure is not a death";
}

TEST_F(Villains, AnAxeMonsterTakenAwayWithoutALaserContactFinishesNothing) {
    auto& axe = scene<MonsterBubbleAxe>("AxeMonster");
    eng::Object& monster = villainIn(axe.object());
    // Both axe-monster hooks are linked to the scene, yet neither takes a removal as a defeat.
    // GangDead_Laser differs: there a villain destroyed alone does report and set off the cheer.
    monster.add<MonsterDead_Laser>().Bubble = axe;
    monster.add<AIMonsterDeath>().MB = axe;
    frames(1);
    monster.destroy();
    frames(1);
    EXPECT_FALSE(reported());
    EXPECT_FALSE(cheered(axe));
}

// ---- the timed villain ----

TEST_F(Villains, ATimedVillainReportsAndLeavesAtSeventySecondsUnlessItWentBefore) {
    eng::Object& stays = world.create("Stays");
    stays.add<VillianDethrone>();
    eng::Object& goes = world.create("Goes");
    goes.add<VillianDethrone>();
    frames(1);
    // The clock is read in three parts: 30 s, then 69.9 s with nothing reported, then 70.1 s, by
    // which time the villain that stayed has reported and gone.
    seconds(30);
    goes.destroy();
    seconds(39.9);
    EXPECT_FALSE(reported());
    const eng::Ref<eng::Object> left = stays;
    seconds(0.2);
    EXPECT_TRUE(reported());
    EXPECT_FALSE(bool(left));
    // Another 75 s is longer than one full wait of 70 s, so a departure still pending for the
    // villain destroyed at 30 s would show up here.
    seconds(75);
    EXPECT_FALSE(reported()) << "the one destroyed early took its departure along";
}

// ---- dummies ----

struct DummyCase {
    const char* name;
    // The state the dummy's animator must be playing as soon as the dummy is switched on.
    const char* idle;
    std::function<DummyVillain&(eng::Object&, eng::Object& fighter, eng::Object& detector)> attach;
};

// The dummies share the base DummyVillain but name their own fields differently, for example
// AIGang against FireMonsterAI, or DetectCube against detectCube. Passing the fields as member
// pointers lets one function fill in each of them, and a wrong name fails to compile.
template <class D, eng::Ref<eng::Object> D::*Fighter, eng::Ref<eng::Object> D::*Detector>
DummyVillain& attachDummy(eng::Object& o, eng::Object& fighter, eng::Object& detector) {
    D& d = o.add<D>();
    d.*Fighter = fighter;
    d.*Detector = detector;
    return d;
}

TEST_F(Villains, DummiesTauntUntilThePlayerTouchesThemThenGiveWayToTheirFighter) {
    const DummyCase cases[] = {
        {"FakeGangsterBoss", "Taunt",
         attachDummy<FakeGangsterBoss, &FakeGangsterBoss::AIGang, &FakeGangsterBoss::DetectCube>},
        {"FakeGangsterNew", "Threat",
         attachDummy<FakeGangsterNew, &FakeGangsterNew::AIGang, &FakeGangsterNew::DetectCube>},
        {"FakeMainGangster", "Warning",
         attachDummy<FakeMainGangster, &FakeMainGangster::AIGang, &FakeMainGangster::DetectCube>},
        {"FakeMagicMonster", "SwordKick",
         attachDummy<FakeMagicMonster, &FakeMagicMonster::MagicMonsterAI, &FakeMagicMonster::DetectCube>},
        {"FakeSwordMonster", "IdleClown",
         attachDummy<FakeSwordMonster, &FakeSwordMonster::AluMonsterAI, &FakeSwordMonster::DetectCube>},
        {"FakeSwordShieldMonster", "JumpSlash",
         attachDummy<FakeSwordShieldMonster, &FakeSwordShieldMonster::SwordShieldAI,
                     &FakeSwordShieldMonster::DetectCube>},
        {"FireMonsterFake", "MagicAttack",
         attachDummy<FireMonsterFake, &FireMonsterFake::FireMonsterAI, &FireMonsterFake::detectCube>},
    };
    eng::Collider& player = contact("Officer", "Player");
    for (const DummyCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Object& fighter = world.create("Fighter");
        fighter.setActive(false);
        eng::Object& detector = world.create("Detector");
        detector.setActive(false);
        eng::Object& dummy = world.create("Dummy");
        // The dummy is switched off before its script is added and its fields are filled, so that
        // its enabling hook first runs at the setActive(true) below, with fighter, detector and
        // animator in place.
        dummy.setActive(false);
        auto& idle = dummy.add<eng::Animator>(statesOf({"Stand", c.idle}));
        c.attach(dummy, fighter, detector);

        dummy.setActive(true);
        EXPECT_EQ(idle.currentState(), c.idle);
        EXPECT_TRUE(detector.activeSelf());
        // Going off and on again shows that the detector follows the dummy in both directions; the
        // second switching on also restores the state that the touch needs.
        dummy.setActive(false);
        EXPECT_FALSE(detector.activeSelf());
        dummy.setActive(true);

        // Only a contact tagged "Player" wakes the fighter. The fist is tried first, because after
        // the player's touch the dummy is switched off and could no longer show that it ignored
        // something.
        touch(dummy, fist);
        EXPECT_TRUE(dummy.activeSelf());
        // One touch swaps the two: the fighter comes on and the dummy goes off, and the detector
        // is hidden as well, just as when the dummy was switched off by hand.
        touch(dummy, player);
        EXPECT_TRUE(fighter.activeSelf());
        EXPECT_FALSE(detector.activeSelf());
        EXPECT_FALSE(dummy.activeSelf());
    }
}

TEST_F(Villains, TheVillainDummyHasNoIdleHooksAndOnDisableFakeDummyOnlyHidesItsDetector) {
    eng::Collider& player = contact("Officer", "Player");
    eng::Object& fighter = world.create("VillianAI");
    fighter.setActive(false);
    eng::Object& standIn = world.create("DummyVillian");
    eng::Object& dummy = world.create("Dummy");
    auto& fake = dummy.add<FakeVillian>();
    fake.VillianAI = fighter;
    fake.DummyVillian = standIn;
    dummy.setActive(false);
    dummy.setActive(true);
    EXPECT_TRUE(standIn.activeSelf());
    touch(dummy, fist);
    EXPECT_FALSE(fighter.activeSelf());
    touch(dummy, player);
    EXPECT_FALSE(standIn.activeSelf());
    EXPECT_TRUE(fighter.activeSelf());
    EXPECT_FALSE(dummy.activeSelf());

    eng::Object& detector = world.create("Detector");
    eng::Object& holder = world.create("Holder");
    holder.add<OnDisableFakeDummy>().Detector = detector;
    holder.setActive(true);
    // The detector was visible from its creation, so this is the state before the test; the check
    // after the holder goes off is the one that shows the script at work.
    EXPECT_TRUE(detector.activeSelf());
    holder.setActive(false);
    EXPECT_FALSE(detector.activeSelf());
}

// ---- magicians and the player's health ----

struct MagicRig {
    // The rig only points at components that belong to the world. Once the magician's object is
    // destroyed, its pointers must not be used, which is why each case builds a new rig.
    eng::Animator* magician;
    eng::Animator* effect;
    eng::ParticleSystem* wave;
    eng::BoxCollider* volume;
};

// Works for any attack type with the fields assigned below. The animators carry the states of both
// attacks, so that the tests can tell which ones a cast picked.
template <class Attack>
MagicRig magician(eng::World& w) {
    eng::World::BuildScope scope(w);
    eng::Object& o = w.create("Magician");
    MagicRig r{};
    r.magician = &o.add<eng::Animator>(statesOf({"Idle", "MagicAttack", "EnergyAttack"}));
    eng::Object& fx = w.create("Shock", &o);
    r.effect = &fx.add<eng::Animator>(statesOf({"None", "Shock", "RedShield"}));
    r.wave = &fx.add<eng::ParticleSystem>();
    // The wave must be silent before the cast; otherwise finding it emitting afterwards would
    // prove nothing.
    r.wave->playOnAwake = false;
    eng::Object& volume = w.create("DamageVolume", &o);
    volume.tag = "ShockDamage";
    r.volume = &volume.add<eng::BoxCollider>(eng::Vec3(3));
    r.volume->setTrigger(true);
    // The volume starts disabled, so it can cost the player nothing until a cast enables it.
    r.volume->setEnabled(false);
    Attack& a = o.add<Attack>();
    a.AIMagican = *r.magician;
    a.ShockParticle = *r.effect;
    a.Shockwave = *r.wave;
    a.DamageCollider = *r.volume;
    a.Damage = fx.add<eng::AudioSource>();
    return r;
}

TEST_F(Villains, EachMagicianKeepsItsDamageVolumeLiveForTwoSecondsOfItsOwnTimeline) {
    struct Case {
        const char* who;
        MagicRig (*build)(eng::World&);
        void (*cast)(eng::Object&);
        const char* castState;
        const char* effectState;
        // Seconds after the cast at which the damage volume goes live and is shut off again.
        double opens, closes;
    };
    const Case cases[] = {
        {"MagicAttack", magician<MagicAttack>, [](eng::Object& o) { o.get<MagicAttack>()->MagicBlastAttack(); },
         "MagicAttack", "Shock", 2, 4},
        {"RedMagicAttack", magician<RedMagicAttack>,
         [](eng::Object& o) { o.get<RedMagicAttack>()->MagicBlastAttack(); }, "EnergyAttack", "RedShield", 0.5, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        MagicRig r = c.build(world);
        frames(1);
        c.cast(r.magician->object());
        EXPECT_EQ(r.magician->currentState(), c.castState);
        EXPECT_TRUE(r.wave->isEmitting());
        // Each edge is checked from both sides, 0.05 s away. For MagicAttack, with 2 and 4, the
        // looks fall at 1.95, 2.05, 3.95 and 4.05 s; for RedMagicAttack, with 0.5 and 2.5, at
        // 0.45, 0.55, 2.45 and 2.55 s.
        seconds(c.opens - 0.05);
        EXPECT_FALSE(r.volume->enabled());
        seconds(0.1);
        EXPECT_TRUE(r.volume->enabled());
        EXPECT_EQ(r.effect->currentState(), c.effectState);
        seconds(c.closes - c.opens - 0.1);
        EXPECT_TRUE(r.volume->enabled());
        seconds(0.1);
        EXPECT_FALSE(r.volume->enabled());
        EXPECT_FALSE(r.wave->isEmitting());
        r.magician->object().destroy();
        frames(1);
    }
}

TEST_F(Villains, AnOverlappingSecondCastIsClosedByTheFirstOnesEnd) {
    MagicRig r = magician<MagicAttack>(world);
    frames(1);
    r.magician->object().get<MagicAttack>()->MagicBlastAttack();
    seconds(1);
    r.magician->object().get<MagicAttack>()->MagicBlastAttack();
    // The look falls at 4.1 s. The second cast, made at 1 s, opened the volume at 3 s and would
    // close it at 5 s, but each cast runs its own timeline and the first one's end at 4 s disables
    // the shared volume.
    seconds(3.1);
    EXPECT_FALSE(r.volume->enabled()) << "4 s after the first cast, though the second would last to 5 s";
}

TEST_F(Villains, EachEntryOfAShockVolumeCostsThePlayerFortyHealthAndStayingCostsNothing) {
    auto& player = walker<eng::ThirdPersonController>("Officer", {0, 0, 0});
    player.object().add<HealthAttack>().VThree = player;
    // The red attack is used for its early opening at 0.5 s. Magician and player both stand at the
    // origin, so the player is inside the volume as soon as it is enabled and need not walk into
    // it.
    MagicRig r = magician<RedMagicAttack>(world);
    frames(2);

    r.magician->object().get<RedMagicAttack>()->MagicBlastAttack();
    // The volume has been live for 1.5 s by now. Health fell from 100 to 60 on entry and must not
    // fall again while the player stands inside.
    seconds(2);
    EXPECT_EQ(player.currentHealth(), 60) << "one entry while the volume is live, however long the player stays";
    // Brings the clock to 3 s, past the closing at 2.5 s. The volume has to be off before the next
    // cast, as only a fresh enabling counts as a new entry.
    seconds(1);
    r.magician->object().get<RedMagicAttack>()->MagicBlastAttack();
    seconds(1);
    EXPECT_EQ(player.currentHealth(), 20);
    seconds(2);
    r.magician->object().get<RedMagicAttack>()->MagicBlastAttack();
    // The third entry takes 40 from the remaining 20. The result is held at 0 instead of going to
    // -20, and reaching 0 is what kills the player.
    seconds(1);
    EXPECT_TRUE(player.isDead()) << "the controller's own setter decides at 0";
    EXPECT_EQ(player.currentHealth(), 0);
}

}  // namespace
