// The powers as the game scene lays them out: each power's reach takes in someone a few metres ahead of the officer
// and no one behind him, and the digit keys press the seven power buttons in order in both sets.
#include <gtest/gtest.h>

#include <string>

#include "Content/scenes/GamePlay.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Button.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/powers/Baloon_Controller.h"
#include "Scripts/powers/Bubble_Controller.h"
#include "Scripts/powers/Cage_Controller.h"
#include "Scripts/powers/Electrify_Controller.h"
#include "Scripts/powers/FireController.h"
#include "Scripts/powers/HandCuffs_Controller.h"
#include "Scripts/powers/LaserController.h"

using namespace eng;

namespace {

// Builds the whole game scene afresh for each test and keeps raw pointers to its manager and
// officer, so both are good only as long as this fixture's world.
class PowersScene : public ::testing::Test, public WorldFixture {
protected:
    GameManager* gm = nullptr;
    Object* officer = nullptr;
    void SetUp() override {
        game::buildGamePlay(world);
        gm = world.findAll<GameManager>(true).front();
        officer = gm->MainPlayer.get();
    }
};

// Works in the box's own space, so the box may be turned or scaled with its object. The centre is
// taken off first, then each axis is compared with half the size: a box 4 long centred at z 2
// covers z from 0 to 4, both ends included.
bool covers(const BoxCollider& box, Vec3 p) {
    const Vec3 local = box.transform().inverseTransformPoint(p) - box.center();
    const Vec3 half = box.size() * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

}  // namespace

TEST_F(PowersScene, EveryReachTakesInSomeoneAheadAndNoOneBehind) {
    ASSERT_TRUE(officer);
    const Transform& t = officer->transform();
    // Both points are given in the officer's space, a metre up and three metres along his facing,
    // so the check holds wherever the scene puts him and whichever way he looks.
    const Vec3 ahead = t.transformPoint({0, 1, 3}), behind = t.transformPoint({0, 1, -3});
    // Five controllers hold their collider directly; the laser and the fire hold an object, and
    // the box is fetched from it.
    const std::pair<const char*, const BoxCollider*> reaches[] = {
        {"balloon", officer->get<Baloon_Controller>()->BaloonCollider.get()},
        {"bubble", officer->get<Bubble_Controller>()->BubbleCollider.get()},
        {"cage", officer->get<Cage_Controller>()->CageCollider.get()},
        {"shock", officer->get<Electrify_Controller>()->ElectrifyCollider.get()},
        {"cuffs", officer->get<HandCuffs_Controller>()->HandBox.get()},
        {"laser", officer->get<LaserController>()->Laser->get<BoxCollider>()},
        {"fire", officer->get<FireController>()->FirePartical->get<BoxCollider>()},
    };
    for (const auto& [name, box] : reaches) {
        SCOPED_TRACE(name);
        // Stops the test at a missing box, before it is dereferenced below.
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isTrigger());
        EXPECT_TRUE(covers(*box, ahead));
        EXPECT_FALSE(covers(*box, behind));
    }
}

// Key n presses power n in each set, the locked and the unlocked form alike; the cuffs are key 7.
TEST_F(PowersScene, TheDigitKeysPressThePowersInOrderInBothSets) {
    const RefList<Object>* sets[] = {&gm->UnlockedPower_BT, &gm->LockedPower_BT, &gm->UnlockedPower_BT_Remote,
                                     &gm->LockedPower_BT_Remote};
    for (const RefList<Object>* set : sets) {
        // The size is asserted first because the loop indexes six entries.
        ASSERT_EQ(set->size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            const Button* b = (*set)[i]->get<Button>();
            ASSERT_TRUE(b);
            // Index 0 must give "1" and index 5 "6". The whole list is compared, so a button with
            // a second hotkey fails too.
            EXPECT_EQ(b->hotkeys, std::vector<std::string>{std::to_string(i + 1)}) << (*set)[i]->name;
        }
    }
    ASSERT_EQ(gm->placePowerBT.size(), 6u);
    for (const RefList<Object>* buttons : {&gm->FightButtons, &gm->FightButtonsRemote}) {
        ASSERT_EQ(buttons->size(), 1u);
        int cuffs = 0;
        // The cuffs button is in none of the lists above, so it is looked for among all buttons by
        // its parent and its key. Counting the matches catches a duplicate as well as a missing
        // one.
        for (Button* b : world.findAll<Button>(true))
            if (b->object().parent() == (*buttons)[0].get() && b->hotkeys == std::vector<std::string>{"7"}) ++cuffs;
        EXPECT_EQ(cuffs, 1);
    }
}
