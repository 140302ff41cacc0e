/*
 * Plays the nitro boost and its button from press to release, and the button's cooldown on its
 * own. In the Nitro fixture a press on NitroFinder reaches the vehicle's RCCController, which
 * raises currentSpeed, drives the body along its forward direction and shows the flames; releasing
 * puts it all back. The expected numbers follow from a start at 20 and a gain of 7 a second. The
 * cooldown test needs no vehicle and builds a small world with an animator and a Button.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Button.h"
#include "Scripts/missions/NOSController.h"
#include "Scripts/missions/NitroFinder.h"
#include "Scripts/missions/RCCController.h"

namespace {

// A police vehicle turned to face east, floating with nothing to slow it, and the nitro button that drives it.
struct Nitro : ::testing::Test, WorldFixture {
    eng::Object* car;
    RCCController* nitro;
    eng::Rigidbody* body;
    NitroFinder* button;

    Nitro() {
        {
            eng::World::BuildScope scene(world);
            car = &world.create("Vehicle");
            // Facing east, forward is +x, so a push along the world's z axis would not pass for
            // one straight ahead.
            car->transform().setRotation(eng::fromEuler({0, 90, 0}));
            body = &car->add<eng::Rigidbody>();
            body->useGravity = false;
            nitro = &car->add<RCCController>();
            nitro->Flame = world.create("Flame", car).add<eng::ParticleSystem>();
            nitro->Flame2 = world.create("Flame2", car).add<eng::ParticleSystem>();

            eng::Object& b = world.create("NitroButton");
            auto clip = std::make_shared<eng::AudioClip>();
            // 1000 samples at 100 a second are ten seconds of silence, so in the one-second hold
            // the sound can stop only because the button was released.
            clip->sampleRate = 100;
            clip->samples.assign(1000, 0);
            b.add<eng::AudioSource>().clip = clip;
            button = &b.add<NitroFinder>();
        }
        // The fixture's objects need a frame to start: the tests expect the flames off and the
        // button's RC found from here on.
        frames(1);
    }
    bool flames() const { return nitro->Flame->object().activeSelf() && nitro->Flame2->object().activeSelf(); }
    // Not the opposite of flames(): with just one flame lit, both are false.
    bool noFlames() const { return !nitro->Flame->object().activeSelf() && !nitro->Flame2->object().activeSelf(); }
    eng::Vec3 forward() const { return car->transform().forward(); }
    // The tests pass this collider straight to onTriggerEnter, so it need not overlap the vehicle;
    // only its tag matters.
    eng::Collider& visitor(const char* tag) {
        auto& o = world.create(std::string(tag) + " visitor");
        o.tag = tag;
        return o.add<eng::BoxCollider>();
    }
};

}  // namespace

TEST_F(Nitro, HoldingPushesStraightAheadWithFlamesAndReleasingResets) {
    EXPECT_TRUE(nitro->isNitroActive);
    EXPECT_TRUE(noFlames());
    EXPECT_EQ(button->RC, nitro);

    button->OnNitroDown();
    EXPECT_TRUE(flames());
    EXPECT_FLOAT_EQ(body->angularDrag, 10);
    EXPECT_TRUE(button->NOS->isPlaying());
    seconds(1);
    EXPECT_NEAR(nitro->currentSpeed, 27, 0.2f);
    EXPECT_LT(glm::distance(body->velocity(), forward() * 27.0f), 0.3f);

    button->OnNitroUp();
    EXPECT_TRUE(noFlames());
    EXPECT_FLOAT_EQ(nitro->currentSpeed, 20);
    EXPECT_FLOAT_EQ(body->angularDrag, 1.5f);
    EXPECT_FALSE(button->NOS->isPlaying());
}

TEST_F(Nitro, TheBoostStopsForcingTheVelocityPastForty) {
    button->OnNitroDown();
    seconds(2.8);
    EXPECT_LT(nitro->currentSpeed, 40);
    // After 2.8 s the speed is 20 + 7 * 2.8 = 39.6, and after 3.1 s it would be 41.7 if it went on
    // rising. It stops with the first step past 40, and a sixtieth of a second adds only about
    // 0.12.
    seconds(0.3);
    EXPECT_GE(nitro->currentSpeed, 40);
    EXPECT_LT(nitro->currentSpeed, 40.2f);

    const float reached = nitro->currentSpeed;
    // The button is still down, so a boost that went on forcing the velocity would bring it
    // straight back.
    body->setVelocity({0, 0, 0});
    seconds(1);
    EXPECT_LT(glm::length(body->velocity()), 0.01f);  // held, but no longer pushed
    EXPECT_FLOAT_EQ(nitro->currentSpeed, reached);

    // Pressed again, it starts from 20.
    button->OnNitroUp();
    button->OnNitroDown();
    frames(1);
    EXPECT_LT(glm::distance(body->velocity(), forward() * 20.0f), 0.5f);
}

TEST_F(Nitro, ATapIsOneStepAndOnlyWhileTheBoostIsArmed) {
    nitro->isNitroActive = false;
    frames(1);
    nitro->NitroClick();  // arms it, then steps
    EXPECT_TRUE(nitro->isNitroActive);
    EXPECT_GT(nitro->currentSpeed, 20);
    frames(1);
    EXPECT_LT(glm::distance(body->velocity(), forward() * nitro->currentSpeed), 0.01f);
}

TEST_F(Nitro, TheButtonFollowsTheVehicleNowLiveAndDoesNothingWithoutOne) {
    car->setActive(false);
    button->StartSet();
    // The search skips a vehicle that is not active and clears the old reference, so the press
    // below has nothing to act on and must not even play the sound.
    EXPECT_FALSE(button->RC);
    button->OnNitroDown();
    EXPECT_FALSE(button->NOS->isPlaying());
    EXPECT_FALSE(nitro->NitroMode);

    car->setActive(true);
    button->StartSet();
    EXPECT_EQ(button->RC, nitro);
}

TEST_F(Nitro, TouchingTrafficHoldsTheHeightFiveSecondsFromTheFirstTouch) {
    body->constraints = eng::Freeze::RotationX;
    nitro->onTriggerEnter(visitor("Untagged"));
    EXPECT_FALSE(eng::frozen(body->constraints, eng::Freeze::PositionY));

    eng::Collider& traffic = visitor("Car");
    nitro->onTriggerEnter(traffic);
    EXPECT_TRUE(eng::frozen(body->constraints, eng::Freeze::PositionY));
    seconds(3);
    // A second touch must not restart the count: the checks fall at 4.9 and 5.1 s after the first,
    // whereas a restart here would hold the height until 8 s.
    nitro->onTriggerEnter(traffic);
    seconds(1.9);
    EXPECT_TRUE(eng::frozen(body->constraints, eng::Freeze::PositionY));
    seconds(0.2);
    EXPECT_FALSE(eng::frozen(body->constraints, eng::Freeze::PositionY));
    // Only the height is released; a constraint that was set before the touch stays.
    EXPECT_TRUE(eng::frozen(body->constraints, eng::Freeze::RotationX));
}

TEST(NitroCooldown, TheButtonRestsFromFiveToTwentyFiveSecondsAfterItsPress) {
    WorldFixture f;
    NOSController* cooldown;
    eng::Animator* animator;
    eng::Button* button;
    {
        eng::World::BuildScope scene(f.world);
        eng::Object& b = f.world.create("NitroButton");
        auto controller = std::make_shared<eng::AnimatorController>();
        // The clips are empty because only the names of the states are checked.
        for (auto s : {"Idle", "Boost"}) controller->addState(s, std::make_shared<eng::AnimationClip>());
        animator = &b.add<eng::Animator>(controller);
        button = &b.add<eng::Button>();
        cooldown = &b.add<NOSController>();
        eng::Object& disabler = f.world.create("Disabler");
        disabler.setActive(false);
        cooldown->Disabler = disabler;
    }
    f.frames(1);

    cooldown->NOS();
    EXPECT_EQ(animator->currentState(), "Boost");
    // Counted from the press, the checks fall at 4.9, 5.1, 24.9 and 25.1 s, either side of both
    // switches. The button therefore stays usable for the five seconds of the boost and rests for
    // the twenty after it.
    f.seconds(4.9);
    EXPECT_TRUE(button->interactable);
    f.seconds(0.2);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(cooldown->Disabler->activeSelf());
    f.seconds(19.8);
    EXPECT_FALSE(button->interactable);
    f.seconds(0.2);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(cooldown->Disabler->activeSelf());
    EXPECT_EQ(f.world.hookErrors(), 0u);
}
