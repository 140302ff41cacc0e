// The game derives its player and villains from the character components and adds operations of its own: these
// subclasses do what it does, through the members it reaches.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "Kits/character/Gun.h"
#include "Kits/character/MeleeEnemyAI.h"
#include "Kits/character/ShooterEnemyAI.h"
#include "Kits/character/ThirdPersonController.h"

using namespace eng;
using namespace std::chrono_literals;

namespace {

struct Player : ThirdPersonController {
    void takeForty() { setHealth(currentHealth() - 40); }
};

struct Monster : MeleeEnemyAI {
    // Reads as false when empty or when its object is gone, hence the test in `hide`.
    Ref<Object> hideLater;
    // The delay counts stepped world time, so nothing happens until the test steps past it.
    void fallsLater() { after(3s, &Monster::hide); }
    void hide() {
        if (hideLater) hideLater->setActive(false);
    }
};

struct Gunman : ShooterEnemyAI {
    // Death is set while the object still stands; destroying it takes this component along, so
    // that comes last.
    void downNow() {
        setDead(true);
        object().destroy();
    }
    void downLater() { after(3s, &Gunman::downNow); }
    void shootOn() { debugAim = debugShoot = true; }
};

class CharacterSubclass : public ::testing::Test, public CharacterFixture {};

}  // namespace

TEST_F(CharacterSubclass, TheGamesOwnOperationsWorkThroughTheComponentsMembers) {
    auto& player = walker<Player>("Player", {0, 0, 0});
    int deaths = 0;
    player.died.add("count", [&] { ++deaths; });
    frames(1);
    // From 100 the health goes 60, 20, and at the third call 0, where -20 would have been.
    player.takeForty();
    player.takeForty();
    EXPECT_EQ(player.currentHealth(), 20);
    player.takeForty();
    EXPECT_TRUE(player.isDead());
    EXPECT_EQ(deaths, 1);
    // Full health again, so that the later check against the maximum shows the gunman's hits
    // alone.
    player.revive();

    auto& monster = walker<Monster>("Monster", {0, 0, 30}, "Enemy");
    auto& shown = world.create("MonsterPlayer");
    monster.hideLater = &shown;
    monster.fallsLater();
    // Looks at 2.9 s and at 3.1 s, either side of the 3 s delay.
    seconds(2.9);
    EXPECT_TRUE(shown.activeSelf());
    seconds(0.2);
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_FALSE(monster.isDead()) << "hiding is not dying";

    auto& gunman = walker<Gunman>("Gunman", {20, 0, 0}, "Enemy");
    gunman.gun = &world.create("Gun", &gunman.object()).add<Gun>();
    gunman.shootsOnItsOwn = false;
    gunman.spread = 0;
    // With no range and no shooting of its own, whatever it fires must come from the two debug
    // flags.
    gunman.detectRange = 0;
    gunman.debugAimTarget = &player.object();
    seconds(1);
    EXPECT_EQ(gunman.shotsFired(), 0);
    gunman.shootOn();
    seconds(1);
    EXPECT_GT(gunman.shotsFired(), 0) << "aimed and fired at the target it was given";
    EXPECT_LT(player.currentHealth(), player.maxHealth);

    // The handle does not keep the object alive and turns false once it is destroyed. The `gunman`
    // reference has no such check and must not be used after that.
    Ref<Object> gone = &gunman.object();
    gunman.downLater();
    seconds(2.9);
    EXPECT_TRUE(gone);
    seconds(0.2);
    EXPECT_FALSE(gone);
}
