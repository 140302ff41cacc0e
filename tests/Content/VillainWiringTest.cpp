// The villains' ties to the officer in the game scene: the scanner on him, armed, puts a scene where a walker was
// and shows its alert; a blast volume that reaches him costs him 40 health at each entry; and the gang boss, caught
// by a power, goes down as a villain does: the kill panel with its medal beating and its coins, 50 coins, and the
// walking offer a minute after the report.
#include <gtest/gtest.h>

#include "Content/scenes/GamePlay.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Widget.h"
#include "Kits/character/ThirdPersonController.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/AIGangsterDeath.h"
#include "Scripts/powers/Bubble_Controller.h"
#include "Scripts/powers/GirlScript.h"
#include "Scripts/powers/MonsterKillPanelDisable.h"
#include "Scripts/powers/MonsterRayCastChecker.h"
#include "Settings/Keys.h"

using namespace eng;

namespace {

class VillainWiring : public ::testing::Test, public WorldFixture {
protected:
    GameManager* gm = nullptr;
    Object* officer = nullptr;
    ThirdPersonController* body = nullptr;

    // Free roam, with the intro skipped and the gang boss out.
    void SetUp() override {
        game::buildGamePlay(world);
        gm = world.findAll<GameManager>(true).front();
        officer = gm->MainPlayer.get();
        body = officer->get<ThirdPersonController>();
        frames(2);
        gm->Skip_StartScene();
        seconds(2.5);
    }

    // Puts the officer `metres` in front of `who`, facing him.
    void faceFrom(Object& who, float metres) {
        const Vec3 at = who.transform().position() + who.transform().forward() * metres;
        officer->transform().setPositionAndRotation(at, who.transform().rotation() * fromEuler({0, 180, 0}));
        frames(2);
    }
};

}  // namespace

TEST_F(VillainWiring, EachEntryOfABlastIntoTheOfficerCostsFortyAndStayingInsideNothing) {
    Object& blast = world.create("Blast");
    blast.tag = "ShockDamage";
    blast.add<BoxCollider>(Vec3(3, 3, 3)).setTrigger(true);
    const Vec3 away = officer->transform().position() + Vec3(0, 0, 40);
    blast.transform().setPosition(away);
    frames(3);
    const float full = body->currentHealth();
    ASSERT_GT(full, 80);

    blast.transform().setPosition(officer->transform().position() + Vec3(0, 1, 0));
    seconds(1);  // inside for a second: one entry
    EXPECT_FLOAT_EQ(body->currentHealth(), full - 40);
    blast.transform().setPosition(away);
    frames(3);
    blast.transform().setPosition(officer->transform().position() + Vec3(0, 1, 0));
    frames(3);
    EXPECT_FLOAT_EQ(body->currentHealth(), full - 80);
}

TEST_F(VillainWiring, TheGangBossCaughtByAPowerGoesDownAsAVillainWithKillPanelCoinsAndOffer) {
    Object* boss = gm->GangstaBoss.get();
    ASSERT_TRUE(boss && boss->activeInHierarchy());
    EXPECT_TRUE(boss->compareTag("Enemy"));
    EXPECT_EQ(boss->layerName(), "Xtreme");
    ASSERT_TRUE(boss->get<StartGangDeath>());
    EXPECT_EQ(boss->get<StartGangDeath>()->VP.get(), gm->VP.get());

    VehiclePicker& vp = *gm->VP;
    Object& panel = *vp.MonsterKillPanel;
    Widget& medal = *panel.find("Icon")->get<Widget>();
    const Vec2 restSize = medal.size();
    settings.set(keys::Coins, 120);
    Ref<Object> caught(boss);
    faceFrom(*boss, 2.5f);
    officer->get<Bubble_Controller>()->BubbleEntity();
    seconds(0.6);
    EXPECT_FALSE(caught);  // swapped for his bubble

    seconds(2);
    ASSERT_TRUE(panel.activeInHierarchy());
    ASSERT_TRUE(panel.get<MonsterKillPanelDisable>());
    EXPECT_FALSE(gm->SoundManagerSource->enabled());  // the game's voice waits for the jingle
    float largest = 0;
    for (int i = 0; i < 90; ++i) {  // the 1.5 s after the jingle starts
        frames(1);
        largest = std::max(largest, medal.size().x);
    }
    EXPECT_GT(largest, restSize.x * 1.1f);  // the medal beats
    EXPECT_TRUE(gm->SoundManagerSource->enabled());
    seconds(1.8);
    EXPECT_EQ(settings.get(keys::Coins), 170);
    seconds(2.5);
    EXPECT_FALSE(panel.activeInHierarchy());  // gone by itself

    const int slot = settings.get(keys::IncomingMission);
    Object& offer = *vp.PunchScreen_Walk[size_t(slot)];
    seconds(60 - 0.6 - 2 - 1.5 - 1.8 - 2.5 - 1);
    EXPECT_FALSE(offer.activeInHierarchy());
    seconds(1.5);
    EXPECT_TRUE(offer.activeInHierarchy());
}

// Armed on foot, the scanner takes the first walker ahead of the officer for the next scene (here the fourth, a
// gang's): the gang's second alert shows 2 s later and goes by itself.
TEST_F(VillainWiring, TheArmedScannerTakesAWalkerAheadForTheNextSceneAndItsAlert) {
    auto& scanner = *officer->get<MonsterRayCastChecker>();
    EXPECT_FALSE(scanner.CompleteSpawned);
    EXPECT_EQ(gm->VP->MC.get(), &scanner);
    EXPECT_EQ(scanner.BGRunner.get(), gm->BG_Sound.get());
    GirlScript* walker = nullptr;
    for (GirlScript* g : world.findAll<GirlScript>())
        if (g->type == 1 && g->object().activeInHierarchy()) walker = g;
    ASSERT_TRUE(walker);
    settings.set(keys::SpawnPrefIndex, 4);
    scanner.CanDetectSpawning = scanner.canEnterFunc = true;
    walker->transform().setPosition(officer->transform().transformPoint({0, 0, 12}));
    frames(3);
    EXPECT_EQ(settings.get(keys::SpawnPrefIndex), 5);
    EXPECT_FALSE(scanner.GangsterAlert2->activeInHierarchy());
    seconds(2.1);
    EXPECT_TRUE(scanner.GangsterAlert2->activeInHierarchy());
    seconds(6);
    EXPECT_FALSE(scanner.GangsterAlert2->activeInHierarchy());  // gone by itself
}
