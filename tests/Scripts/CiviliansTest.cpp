/*
 * Tests how street civilians react to the player's fist, body and vehicle and to an arrest, and
 * how they are shown or hidden by their place around the player. The Civilians fixture sets up a
 * sound manager whose clips are named after its fields, so a test can tell a reaction by the line
 * it plays. make() builds a complete civilian and runs one frame before handing it over. Tests
 * then call a reaction directly, or pass a collider to a trigger handler, and step time past the
 * delays. Proximity adds a player who looks for civilians ahead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/core/Log.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/WorldFixture.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/SoundManager.h"
#include "Scripts/powers/Civillians_InteractorPlayer.h"
#include "Scripts/powers/Civillians_InteractorRagDoll.h"
#include "Scripts/powers/Civillians_InteractorVehicle.h"
#include "Scripts/powers/GirlScript.h"
#include "Scripts/powers/PlayerProximitySphereCast.h"

namespace {

eng::AudioClipPtr clip(std::string name) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = std::move(name);
    // 5000 samples at a rate of 1000 make five seconds for a single channel.
    c->sampleRate = 1000;
    c->samples.assign(5000, 100);
    return c;
}

struct Civilians : ::testing::Test, WorldFixture {
    eng::Object& soundObject = world.create("SoundManager");
    SoundManager& sm = soundObject.add<SoundManager>();
    std::vector<std::string> infos;
    // The sink writes to infos, so infos has to be declared first. It also captures the fixture
    // itself and must be removed before the fixture goes, which the destructor does.
    int sink = eng::log::addSink([this](eng::LogLevel l, std::string_view s) {
        if (l == eng::LogLevel::Info) infos.emplace_back(s);
    });

    Civilians() {
        sm.audioSource = soundObject.add<eng::AudioSource>();
        // Each clip carries the name of the field it is put in, so a name found in lines() says
        // which field the script chose.
        for (auto [field, name] : std::initializer_list<std::pair<eng::AudioClipPtr SoundManager::*, const char*>>{
                 {&SoundManager::Distance_Female, "Distance_Female"},
                 {&SoundManager::Problem_Male, "Problem_Male"},
                 {&SoundManager::tortureF, "tortureF"},
                 {&SoundManager::SuckF, "SuckF"},
                 {&SoundManager::patheticF, "patheticF"},
                 {&SoundManager::Pay, "Pay"},
                 {&SoundManager::MadGirl, "MadGirl"},
                 {&SoundManager::YourebAdGirl, "YourebAdGirl"},
                 {&SoundManager::MadBoy, "MadBoy"},
                 {&SoundManager::Manknel, "Manknel"},
                 {&SoundManager::GotoHEll, "GotoHEll"},
                 {&SoundManager::cryingBoySound, "cryingBoySound"},
                 {&SoundManager::Harrass, "Harrass"},
                 {&SoundManager::deathGirlSound, "deathGirlSound"},
                 {&SoundManager::deathBoySound, "deathBoySound"},
                 {&SoundManager::HandCuff, "HandCuff"},
                 {&SoundManager::UnderArrest, "UnderArrest"}})
            sm.*field = clip(name);
    }
    ~Civilians() override { eng::log::removeSink(sink); }

    // Plain pointers to objects that the world owns. Once a civilian has been removed they dangle,
    // and only their addresses may still be compared.
    struct Civilian {
        eng::Object* object;
        GirlScript* script;
        eng::Animator* animator;
        eng::Rigidbody* body;
        eng::CapsuleCollider* capsule;
        eng::ParticleSystem* blood;
        eng::Object* carried;  // SimpleObjcet, RespectiveCase
        eng::Object* cuffs;
    };

    Civilian make(int type, int index, const char* tag = "Girl", bool figureOnChild = false) {
        Civilian c = build(type, index, tag, figureOnChild);
        // One frame lets the script start before a test calls its reactions.
        frames(1);
        return c;
    }

    // The figure with its animator stands on the civilian's own object, or on a child as the game's people have it.
    Civilian build(int type, int index, const char* tag, bool figureOnChild = false) {
        Civilian c{};
        eng::World::BuildScope scope(world);  // the hooks run once the scene data below is set
        c.object = &world.create("Civilian");
        c.object->tag = tag;
        auto controller = std::make_shared<eng::AnimatorController>();
        // Holds the states the reactions are expected to play, each one second long.
        for (const char* s : {"Walk", "Groin", "HeadHit", "Death", "HandCuff"})
            controller->addState(s, std::make_shared<eng::AnimationClip>(s)).clip->setLength(1);
        eng::Object& figure = figureOnChild ? world.create("Model", c.object) : *c.object;
        c.animator = &figure.add<eng::Animator>(controller);
        // Starts switched off, so an animator found running later was switched on by the reaction.
        c.animator->setEnabled(false);
        c.body = &c.object->add<eng::Rigidbody>();
        // There is no ground in this world, so with gravity on the body would fall during the
        // longer waits.
        c.body->useGravity = false;
        c.capsule = &c.object->add<eng::CapsuleCollider>(0.3f, 1.8f);
        // A wider trigger around the solid capsule. The reactions switch off the solid one, and
        // that is the one kept in c.capsule.
        c.object->add<eng::CapsuleCollider>(0.6f, 1.8f).setTrigger(true);
        // Type 1 walks and type 2 cycles. Any other type gets neither component, which is how the
        // unknown type is built.
        if (type == 1) c.object->add<eng::Walker>();
        if (type == 2) c.object->add<eng::Cyclist>();
        c.blood = &world.create("Blood", c.object).add<eng::ParticleSystem>();
        c.blood->playOnAwake = false;
        // One object fills both the SimpleObjcet and the RespectiveCase fields below, so carried
        // goes inactive whichever of the two a reaction hides.
        c.carried = &world.create("Carried", c.object);
        c.cuffs = &world.create("Cuffs", c.object);
        c.cuffs->setActive(false);
        c.script = &c.object->add<GirlScript>();
        c.script->type = type;
        c.script->index = index;
        c.script->BloodPartical = *c.blood;
        c.script->SimpleObjcet = *c.carried;
        c.script->RespectiveCase = *c.carried;
        c.script->HandCuffs = *c.cuffs;
        return c;
    }

    // A collider standing for one of the player's: tag and layer as the scene gives them.
    eng::Collider& playerCollider(const char* tag, const char* layer) {
        eng::Object& o = world.create(std::string(tag) + "/" + layer);
        o.tag = tag;
        // Tag and layer are set apart because the reactions look at both: the same "Player" tag
        // means the body on one layer and the vehicle on another.
        o.setLayer(world.layer(layer));
        return o.add<eng::SphereCollider>(0.2f);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        // There may be no audio system yet, and then nothing has been played. The two arms give a
        // vector by value, so the loop walks a copy of the voices. The newest line is read from
        // the end.
        for (auto& v : world.findSystem<eng::AudioSystem>() ? world.findSystem<eng::AudioSystem>()->voices()
                                                            : std::vector<eng::Voice>{})
            if (v.oneShot) out.push_back(v.clip->name);
        return out;
    }
    // Compares addresses without touching the object. The lookup is by name, so the answer is
    // useful only while no other "Civilian" stands in the world.
    bool gone(const Civilian& c) const { return world.findByName("Civilian") != c.object; }
};

TEST_F(Civilians, AFistOnAWalkerPlaysItsVariantsStateAndLineThenLetsItWalkOn) {
    struct Case {
        int index;
        const char* state;  // "" for none
        const char* line;
    };
    const Case cases[] = {{1, "Groin", "Pay"},
                          {2, "Groin", "MadGirl"},
                          {3, "HeadHit", "YourebAdGirl"},
                          {4, "Groin", "MadBoy"},
                          {5, "Groin", "Manknel"},
                          {6, "HeadHit", "GotoHEll"},
                          {7, "HeadHit", "cryingBoySound"},
                          {8, "Groin", "Harrass"},
                          {9, "", ""}};
    // Variant 9 has no state or line of its own, yet it must still bleed, stop walking and recover
    // like the others.
    for (auto& k : cases) {
        SCOPED_TRACE(k.index);
        auto c = make(1, k.index);
        const size_t before = lines().size();
        c.script->PlayerFist_Hit();
        EXPECT_TRUE(c.blood->isPlaying());
        EXPECT_FALSE(c.object->get<eng::Walker>()->enabled());
        EXPECT_TRUE(c.animator->enabled());
        // Both sides are true when a state is expected and reached. For variant 9 the right side
        // is false, so the current state must differ from the empty name.
        EXPECT_EQ(c.animator->currentState() == k.state, std::string(k.state) != "") << c.animator->currentState();
        auto now = lines();
        if (*k.line)
            EXPECT_EQ(now.back(), k.line);
        else
            EXPECT_EQ(now.size(), before);
        // With the solid capsule off nothing would hold the walker up, so its height is frozen for
        // as long as the capsule is away.
        EXPECT_EQ(c.body->constraints, eng::Freeze::PositionY);
        EXPECT_FALSE(c.capsule->enabled());

        // The reel lasts two seconds: still down at 1.9 s, free to walk at 2.1 s.
        seconds(1.9);
        EXPECT_FALSE(c.capsule->enabled());
        seconds(0.2);
        EXPECT_EQ(c.body->constraints, eng::Freeze::None);
        EXPECT_TRUE(c.capsule->enabled());
        EXPECT_TRUE(c.object->get<eng::Walker>()->enabled());
        // Removed before the next variant, so one civilian stands in the world at a time.
        c.object->destroy();
        frames(1);
    }
}

TEST_F(Civilians, TheReelPlaysOnAFigureThatStandsOnAChild) {
    // build() never tells the script where the animator is, so the script has to find it on the
    // child by itself.
    Civilian c = make(1, 2, "Girl", true);
    c.script->PlayerFist_Hit();
    frames(1);
    EXPECT_EQ(c.animator->currentState(), "Groin");
}

TEST_F(Civilians, ACyclistTakesOneFistHitAndIsGoneTwoSecondsAfterIt) {
    auto c = make(2, 2);
    c.script->PlayerFist_Hit();
    EXPECT_FALSE(c.carried->activeSelf());
    EXPECT_TRUE(c.blood->isPlaying());
    EXPECT_TRUE(c.animator->enabled());
    // Timer is spent by the first hit, and this is what makes the second hit below do nothing.
    EXPECT_FALSE(c.script->Timer);
    seconds(1);
    c.script->PlayerFist_Hit();  // guarded: no second removal timer
    // 1.9 s after the first hit and 0.9 s after the second: the removal counts from the first.
    seconds(0.9);
    EXPECT_FALSE(gone(c));
    seconds(0.2);
    EXPECT_TRUE(gone(c));
}

TEST_F(Civilians, ACyclistOutsideTheThreeBleedingVariantsIsStillRemoved) {
    // Variants 1 to 3 bleed and move. Variant 5 only drops what it carried, but the removal must
    // not depend on those effects.
    auto c = make(2, 5);
    c.script->PlayerFist_Hit();
    EXPECT_FALSE(c.carried->activeSelf());
    EXPECT_FALSE(c.blood->isPlaying());
    EXPECT_FALSE(c.animator->enabled());
    EXPECT_FALSE(c.script->Timer);
    seconds(2.1);
    EXPECT_TRUE(gone(c));
}

TEST_F(Civilians, AVehicleKillsAWalkerAfterFiveSecondsAndACyclistAfterTwo) {
    auto walker = make(1, 3, "Girl");
    walker.script->PlayerVehicle_Hit();
    EXPECT_EQ(walker.animator->currentState(), "Death");
    EXPECT_FALSE(walker.capsule->enabled());
    EXPECT_FALSE(walker.object->get<eng::Walker>()->enabled());
    EXPECT_EQ(lines().back(), "deathGirlSound");
    // 4.9 s and then 5.1 s after the hit, on either side of the removal.
    seconds(4.9);
    EXPECT_FALSE(gone(walker));
    seconds(0.2);
    EXPECT_TRUE(gone(walker));

    auto boy = make(1, 1, "Boy");
    boy.script->PlayerVehicle_Hit();
    EXPECT_EQ(lines().back(), "deathBoySound");
    // Outlasts the boy's five seconds, so that he is gone before gone() is asked about the
    // cyclist, who has the same name.
    seconds(6);

    auto cyclist = make(2, 1, "Boy");
    cyclist.script->PlayerVehicle_Hit();
    EXPECT_FALSE(cyclist.object->get<eng::Cyclist>()->enabled());
    EXPECT_FALSE(cyclist.carried->activeSelf());
    EXPECT_FALSE(cyclist.capsule->enabled());
    EXPECT_TRUE(cyclist.animator->enabled());
    EXPECT_TRUE(cyclist.blood->isPlaying());
    EXPECT_EQ(lines().back(), "deathGirlSound") << "every cyclist's line is a woman's";
    // This message reaches the test through the log sink, which keeps the lines of level Info.
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Hello I am Workings"), infos.end());
    // A cyclist goes after two seconds, so the checks fall at 1.9 s and 2.1 s.
    seconds(1.9);
    EXPECT_FALSE(gone(cyclist));
    seconds(0.2);
    EXPECT_TRUE(gone(cyclist));
}

TEST_F(Civilians, ABumpOnFootGivesTheComplaintOfTheTagOrTheCyclistsVariant) {
    struct Case {
        int type, index;
        const char* tag;
        const char* line;  // "" for none
    };
    // A walker's complaint follows the tag and ignores the variant; a cyclist's follows the
    // variant and ignores the tag, so a "Boy" of variant 1 still says tortureF. Cyclists past
    // variant 3 and the unknown type stay silent.
    const Case cases[] = {{1, 4, "Girl", "Distance_Female"},
                          {1, 4, "Boy", "Problem_Male"},
                          {2, 1, "Boy", "tortureF"},
                          {2, 2, "Girl", "SuckF"},
                          {2, 3, "Girl", "patheticF"},
                          {2, 4, "Girl", ""},
                          {3, 1, "Girl", ""}};
    for (auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.type) + "/" + std::to_string(k.index) + " " + k.tag);
        auto c = make(k.type, k.index, k.tag);
        const size_t before = lines().size();
        c.script->PlayerHit();
        if (*k.line)
            EXPECT_EQ(lines().back(), k.line);
        else
            EXPECT_EQ(lines().size(), before);
        c.object->destroy();
        frames(1);
    }
}

TEST_F(Civilians, ItsOwnVolumeTellsTheFistTheBodyAndTheVehicleByTagAndLayer) {
    struct Case {
        const char* tag;
        const char* layer;
        const char* line;  // what a walker variant 1 tagged "Girl" says; "" for nothing
    };
    // Tag and layer must match as a pair. "Ignore Ragdoll" on the Player layer is no fist, and
    // "Player" on Default is neither body nor vehicle, so both are ignored.
    const Case cases[] = {{"Ignore Ragdoll", "Ignore Raycast", "Pay"},
                          {"Player", "Player", "Distance_Female"},
                          {"Player", "RCC", "deathGirlSound"},
                          {"Player", "Default", ""},
                          {"Ignore Ragdoll", "Player", ""},
                          {"Enemy", "Player", ""}};
    for (auto& k : cases) {
        SCOPED_TRACE(std::string(k.tag) + " on " + k.layer);
        auto c = make(1, 1);
        const size_t before = lines().size();
        c.script->onTriggerEnter(playerCollider(k.tag, k.layer));
        if (*k.line)
            EXPECT_EQ(lines().back(), k.line);
        else
            EXPECT_EQ(lines().size(), before);
        c.object->destroy();
        // Longer than the five seconds a vehicle hit takes to remove its walker, so no delay
        // started by one case runs on into the next.
        seconds(6);
    }
}

TEST_F(Civilians, TheUnknownTypeNeverReacts) {
    auto c = make(3, 1);
    c.script->PlayerFist_Hit();
    c.script->PlayerVehicle_Hit();
    c.script->Arrested();
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(c.capsule->enabled());
    // Longer than both removal delays, two and five seconds, so a removal started by mistake would
    // have happened by now.
    seconds(6);
    EXPECT_FALSE(gone(c));
}

TEST_F(Civilians, AnArrestedWalkerIsCuffedForGoodAndNoLongerACivilianToTheInteractors) {
    auto c = make(1, 2);
    c.script->Arrested();
    EXPECT_FALSE(c.object->get<eng::Walker>()->enabled());
    EXPECT_FALSE(c.carried->activeSelf());
    EXPECT_TRUE(c.animator->enabled());
    EXPECT_EQ(c.animator->currentState(), "HandCuff");
    EXPECT_TRUE(c.body->isKinematic);
    EXPECT_TRUE(c.cuffs->activeSelf());
    // The interactors pick civilians by tag, so losing it is what hides an arrested walker from
    // them.
    EXPECT_EQ(c.object->tag, "Untagged");
    EXPECT_EQ(lines(), std::vector<std::string>{"HandCuff"});
    // A second line follows the first after about a second; at 1.1 s it is the newest one.
    seconds(1.1);
    EXPECT_EQ(lines().back(), "UnderArrest");

    const size_t before = lines().size();
    world.create("Hand").add<Civillians_InteractorPlayer>().onTriggerEnter(*c.object->get<eng::Collider>());
    EXPECT_EQ(lines().size(), before);
    // The walker's own handler looks at the tag and layer of whatever touches it, not at its own
    // tag, so variant 2 still answers a fist with MadGirl.
    c.script->onTriggerEnter(
        playerCollider("Ignore Ragdoll", "Ignore Raycast"));  // its own volume still hears the fist
    auto heard = lines();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "MadGirl"), heard.end());

    auto cyclist = make(2, 1);
    cyclist.script->Arrested();
    // Arresting a cyclist leaves the tag alone, so the interactors would still take it for a
    // civilian.
    EXPECT_EQ(cyclist.object->tag, "Girl");
}

TEST_F(Civilians, ThePlayersInteractorsCallTheReactionsOfTaggedCivilians) {
    // This object is passed to no handler here; it carries the fist's interactor, which checks the
    // tag of its own object before it acts.
    eng::Collider& fist = playerCollider("Ignore Ragdoll", "Ignore Raycast");
    auto& ragdoll = fist.object().add<Civillians_InteractorRagDoll>();
    auto& vehicle = world.create("Car").add<Civillians_InteractorVehicle>();
    auto& body = world.create("Body").add<Civillians_InteractorPlayer>();

    auto c = make(1, 1, "Boy");
    ragdoll.onTriggerEnter(*c.capsule);
    EXPECT_EQ(lines().back(), "Problem_Male") << "the fist's interactor gives the bump, not the blow";
    EXPECT_NE(c.animator->currentState(), "Groin");
    body.onTriggerEnter(*c.capsule);
    EXPECT_EQ(lines().size(), 2u);

    fist.object().tag = "Player";  // off its own tag, the fist's interactor does nothing
    ragdoll.onTriggerEnter(*c.capsule);
    EXPECT_EQ(lines().size(), 2u);

    vehicle.onTriggerEnter(*c.capsule);
    EXPECT_EQ(lines().back(), "deathBoySound");

    // Both sides see one contact: the reaction runs twice.
    auto twice = make(1, 1, "Girl");
    const size_t before = lines().size();
    twice.script->onTriggerEnter(playerCollider("Player", "RCC"));
    vehicle.onTriggerEnter(*twice.capsule);
    // One vehicle contact reported from both sides gives two lines, since neither side tells the
    // other that it has already reacted.
    EXPECT_EQ(lines().size(), before + 2);

    eng::Object& stranger = world.create("Stranger");
    // Has a civilian's tag but no GirlScript, so the interactors must look for the script and pass
    // over an object without one.
    stranger.tag = "Girl";
    auto& strangerCollider = stranger.add<eng::SphereCollider>();
    body.onTriggerEnter(strangerCollider);
    vehicle.onTriggerEnter(strangerCollider);
    EXPECT_EQ(lines().size(), before + 2);
}

// ---- Showing only the civilians ahead ----

struct Proximity : Civilians {
    eng::Object& playerObject = world.create("Player");
    PlayerProximitySphereCast& cast = playerObject.add<PlayerProximitySphereCast>();

    eng::Object& at(eng::Vec3 p) {
        eng::Object& o = world.create("Walker");
        o.transform().setPosition(p);
        // The cast goes through this list and does not search the world, so a civilian that is not
        // added here would never be shown or hidden.
        cast.Civillians.push_back(o);
        return o;
    }
};

TEST_F(Proximity, ShowsTheCiviliansAheadAndInRangeAndHidesTheRest) {
    struct Case {
        eng::Vec3 position;
        bool shown;
    };
    // The limits count as inside: 150 away is shown and 150.5 is not, and straight to the side is
    // shown while a hair behind is not. (100, 0, 100) is about 141 away and passes. A civilian on
    // the player's own spot has no direction and is shown.
    const Case cases[] = {
        {{0, 0, 10}, true},      {{0, 0, 150}, true},   {{150, 0, 0}, true},     {{-150, 0, 0}, true},
        {{0, 0, 150.5f}, false}, {{0, 0, -1}, false},   {{3, 0, -0.01f}, false}, {{0, 0, 0}, true},
        {{100, 0, 100}, true},   {{0, 0, -200}, false},
    };
    std::vector<eng::Object*> objects;
    for (auto& k : cases) objects.push_back(&at(k.position));
    cast.Civillians.push_back(nullptr);  // a missing entry is skipped
    frames(1);
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->activeSelf(), cases[i].shown) << glm::length(cases[i].position) << " " << i;

    // Entry 5 stands one unit behind and entry 0 ten units ahead, so the half turn must swap which
    // of them is shown.
    playerObject.transform().setEulerAngles({0, 180, 0});  // turned round: what was behind is ahead
    frames(1);
    EXPECT_TRUE(objects[5]->activeSelf());
    EXPECT_FALSE(objects[0]->activeSelf());

    // Turned back while the cast is off: had it still run, the next frame would have swapped the
    // two again.
    cast.setEnabled(false);
    playerObject.transform().setEulerAngles({0, 0, 0});
    frames(1);
    EXPECT_TRUE(objects[5]->activeSelf()) << "switched off, it leaves each civilian as it was";
    EXPECT_FALSE(objects[0]->activeSelf());

    // Called directly, this works although the component is off; it hides the civilians wherever
    // they stand and must also get past the missing entry.
    cast.DisableAllCivillians();
    for (auto* o : objects) EXPECT_FALSE(o->activeSelf());
}

TEST_F(Proximity, ANarrowerViewAndRadiusHideWhatTheyLeaveOut) {
    cast.fieldOfView = 60;
    cast.detectionRadius = 20;
    eng::Object& ahead = at({0, 0, 15});
    // At 45 degrees to the side and, at 15 times the root of two, about 21.2 away.
    eng::Object& wide = at({15, 0, 15});
    eng::Object& far = at({0, 0, 25});
    frames(1);
    EXPECT_TRUE(ahead.activeSelf());
    EXPECT_FALSE(wide.activeSelf());
    EXPECT_FALSE(far.activeSelf());
}

}  // namespace
