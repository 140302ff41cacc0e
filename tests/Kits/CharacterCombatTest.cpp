/*
 * Plays out fights in a stepped physics world and checks them by health, ammunition, shot counts
 * and animator states. Each test places its walkers at chosen distances, gives them a weapon where
 * one is needed, and steps the world so that pauses, reloads, blows and enemy decisions can
 * happen. The waits between calls are therefore part of what is tested: a shorter or longer one
 * can land in a different phase of an attack or reload. Enemies meant as mere targets get a detect
 * range of 0 so that they stay where they were put.
 */
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "Kits/character/Gun.h"
#include "Kits/character/MeleeEnemyAI.h"
#include "Kits/character/MeleeWeapon.h"
#include "Kits/character/ShooterEnemyAI.h"
#include "Kits/character/ThirdPersonController.h"

using namespace eng;

namespace {

class CharacterCombat : public ::testing::Test, public CharacterFixture {
public:
    // Hangs the gun on a child of the character's object but does not arm the character: the test
    // still has to set its `gun` member.
    Gun& gunFor(Character& c) {
        auto& g = world.create("Gun", &c.object()).add<Gun>();
        return g;
    }
};

}  // namespace

TEST_F(CharacterCombat, GunEmptiesItsClipThenReloadsFromTheSpareRounds) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    auto& gun = gunFor(player);
    // The counts are chosen to run out unevenly: the first reload takes 3 of the 4 spare rounds
    // and leaves 1, the second finds just that 1 and leaves none.
    gun.clipSize = gun.ammo = 3;
    gun.spareAmmo = 4;
    player.gun = &gun;
    frames(1);

    int fired = 0;
    // Five rounds of the loop meet three cartridges, so the last two add 0. The second call in
    // each pass comes with no time stepped, and the extra 0.02 s keeps the next pass clear of the
    // pause.
    for (int i = 0; i < 5; ++i) {
        fired += gun.fire({0, 1, 0}, kForward, &player).fired;
        EXPECT_FALSE(gun.fire({0, 1, 0}, kForward, &player).fired) << "one shot a pause";
        seconds(gun.fireInterval + 0.02);
    }
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(gun.ammo, 0);

    player.shoot();  // an empty gun reloads when the trigger is pulled
    EXPECT_TRUE(gun.reloading());
    EXPECT_EQ(player.animator->currentState(), states::kReload);
    EXPECT_FALSE(gun.reload()) << "one reload at a time";
    // Looks 0.1 s before the end of the reload and again 0.1 s after it: the rounds arrive at the
    // end, and the gun will not fire until then.
    seconds(gun.reloadTime - 0.1);
    EXPECT_EQ(gun.ammo, 0);
    EXPECT_FALSE(gun.fire({0, 1, 0}, kForward, &player).fired);
    seconds(0.2);
    EXPECT_FALSE(gun.reloading());
    EXPECT_EQ(gun.ammo, 3);
    EXPECT_EQ(gun.spareAmmo, 1);

    EXPECT_FALSE(gun.reload()) << "a full clip needs no reload";
    gun.ammo = 0;
    ASSERT_TRUE(gun.reload());
    seconds(gun.reloadTime + 0.1);
    EXPECT_EQ(gun.ammo, 1) << "the last spare round";
    EXPECT_EQ(gun.spareAmmo, 0);
    gun.ammo = 0;
    EXPECT_FALSE(gun.reload()) << "nothing left to load";
}

TEST_F(CharacterCombat, ShotsHitTheFirstThingOnTheLineAndHurtCharacters) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    auto& target = walker<MeleeEnemyAI>("Target", {0, 0, 8}, "Enemy");
    target.detectRange = 0;
    auto& gun = gunFor(player);
    player.gun = &gun;
    frames(2);

    Shot shot = gun.fire(player.chest(), kForward, &player);
    ASSERT_TRUE(shot.hit);
    EXPECT_EQ(shot.victim, &target);
    // The same figure is expected again after the second shot, which shows that the covered shot
    // cost the target nothing.
    EXPECT_EQ(target.currentHealth(), target.maxHealth - gun.damage);

    // The cover is 0.3 thick around z = 4, so its near face is at 4 - 0.15 = 3.85, where the
    // second shot must end.
    box("cover", {0, 1, 4}, {2, 2, 0.3f});
    frames(2);
    seconds(gun.fireInterval);
    shot = gun.fire(player.chest(), kForward, &player);
    ASSERT_TRUE(shot.hit);
    EXPECT_EQ(shot.victim, nullptr) << "the wall takes it";
    EXPECT_NEAR(shot.point.z, 3.85f, 0.02f);
    EXPECT_EQ(target.currentHealth(), target.maxHealth - gun.damage);
}

TEST_F(CharacterCombat, PunchAndSwingHurtWhoIsInFrontAndNobodyBehind) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    // Both enemies stand equally far off, 1.1 before and 1.1 behind, so it is direction and not
    // reach that decides who is hurt.
    auto& front = walker<MeleeEnemyAI>("Front", {0, 0, 1.1f}, "Enemy");
    auto& back = walker<MeleeEnemyAI>("Back", {0, 0, -1.1f}, "Enemy");
    front.detectRange = back.detectRange = 0;
    auto& bat = world.create("Bat", &player.object()).add<MeleeWeapon>();
    frames(2);

    player.punch();
    EXPECT_EQ(player.animator->currentState(), states::kPunch);
    // Long enough for the blow to land, short enough that the victim is still in its hit state.
    // The 0.7 s further on lets the punch finish before the swing starts.
    seconds(0.3);
    EXPECT_EQ(front.currentHealth(), front.maxHealth - player.punchDamage);
    EXPECT_EQ(back.currentHealth(), back.maxHealth);
    EXPECT_EQ(front.animator->currentState(), states::kHit);
    seconds(0.7);

    player.meleeWeapon = &bat;
    player.meleeAttack();
    EXPECT_EQ(player.animator->currentState(), states::kMeleeAttack);
    seconds(1);
    EXPECT_EQ(front.currentHealth(), front.maxHealth - player.punchDamage - bat.damage);

    // One punch and three swings together must use up the front enemy's health; changing either
    // damage or the maximum health can upset this.
    player.meleeAttack();
    seconds(1);
    player.meleeAttack();
    seconds(1);
    EXPECT_TRUE(front.isDead());
    EXPECT_EQ(front.animator->currentState(), states::kDie);
    EXPECT_EQ(back.currentHealth(), back.maxHealth);
}

TEST_F(CharacterCombat, MeleeEnemyClosesInAttacksWithinReachAndStopsWhenThePlayerDies) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    auto& monster = walker<MeleeEnemyAI>("Monster", {0, 0, 12}, "Enemy");
    // At 30 a blow, a health of 100 goes 70, 40, 10 and then 0, so the fourth blow kills within
    // the time allowed.
    monster.attackDamage = 30;
    frames(2);
    EXPECT_EQ(monster.target, &player.object()) << "the player is found by himself";
    EXPECT_TRUE(monster.engaged());

    seconds(1);
    EXPECT_LT(at(monster).z, 10) << "on its way";
    EXPECT_EQ(monster.attacks(), 0);
    EXPECT_EQ(player.currentHealth(), player.maxHealth);
    seconds(4);
    EXPECT_LE(monster.targetDistance(), monster.attackRange);
    // Both walkers have the same default shape, so two radii is the distance at which their bodies
    // would touch.
    EXPECT_GT(monster.targetDistance(), player.shape.radius * 2) << "up close, not inside him";
    EXPECT_GE(monster.attacks(), 1);
    EXPECT_LT(player.currentHealth(), player.maxHealth);

    seconds(6);
    EXPECT_TRUE(player.isDead());
    // Counted once the player is dead, so that any later strike shows as a difference.
    int attacks = monster.attacks();
    seconds(3);
    EXPECT_EQ(monster.attacks(), attacks) << "nobody strikes the fallen";
    EXPECT_FALSE(monster.engaged());
}

TEST_F(CharacterCombat, MeleeEnemyIgnoresATargetOutOfRange) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    auto& monster = walker<MeleeEnemyAI>("Monster", {0, 0, 30}, "Enemy");
    seconds(3);
    EXPECT_FALSE(monster.engaged());
    EXPECT_NEAR(at(monster).z, 30, 1e-3f);
    EXPECT_EQ(player.currentHealth(), player.maxHealth);
}

TEST_F(CharacterCombat, ShooterEnemyComesToRangeAndFiresButNotThroughWalls) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    auto& gunman = walker<ShooterEnemyAI>("Gunman", {0, 0, 19}, "Enemy");
    auto& gun = gunFor(gunman);
    gunman.gun = &gun;
    gunman.spread = 0;
    gun.clipSize = gun.ammo = 4;
    // Weak shots keep the player alive until the wall goes up. Were he dead by then, the silence
    // behind the wall would prove nothing about the wall.
    gun.damage = 5;
    seconds(4);
    float d = gunman.targetDistance();
    EXPECT_LE(d, gunman.shootRange);
    EXPECT_GT(d, gunman.shootRange - 2) << "it stops once in range";
    EXPECT_GE(gunman.shotsFired(), 4);
    EXPECT_LT(player.currentHealth(), player.maxHealth);
    // The four seconds may end during a reload, just after one, or further into the next clip. A
    // fifth shot from a clip of 4 also needs a reload, so any of the three will do.
    EXPECT_TRUE(gun.reloading() || gun.ammo == gun.clipSize || gunman.shotsFired() > 4) << "it reloads";

    // Behind a wall it has no shot.
    box("wall", {0, 1.5f, 3}, {3, 3, 0.4f});
    // Shots from the moment the wall appears are left out: the counts are taken after this wait.
    seconds(0.4);
    float health = player.currentHealth();
    int shots = gunman.shotsFired();
    seconds(1);
    EXPECT_EQ(gunman.shotsFired(), shots);
    EXPECT_EQ(player.currentHealth(), health);
}

TEST_F(CharacterCombat, ADriverAimsTheShooterAtATargetOfItsOwn) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    auto& decoy = walker<ThirdPersonController>("Decoy", {-10, 0, 30});
    auto& gunman = walker<ShooterEnemyAI>("Gunman", {0, 0, 30}, "Enemy");
    gunman.target = &player.object();
    auto& gun = gunFor(gunman);
    gunman.gun = &gun;
    gunman.shootsOnItsOwn = false;
    // The player is 30 away, well outside this range, so the gunman has no reason of its own to
    // turn or fire.
    gunman.detectRange = 5;
    seconds(1);
    EXPECT_EQ(gunman.shotsFired(), 0) << "nothing in range, nothing driven";

    gunman.debugAimTarget = &decoy.object();
    gunman.debugAim = true;
    seconds(1);
    // The decoy is straight along -x from the gunman, at the same z. A forward x below -0.9 means
    // facing it to within about 25 degrees.
    EXPECT_LT(gunman.object().transform().forward().x, -0.9f) << "turned to its aim target";
    EXPECT_EQ(gunman.shotsFired(), 0) << "aiming only";
    EXPECT_EQ(gunman.animator->currentState(), states::kAim);

    // The aim flag stays set, and this one adds the firing. That the player keeps his health shows
    // the shots follow the aim target and not `target`.
    gunman.debugShoot = true;
    seconds(1);
    EXPECT_GT(gunman.shotsFired(), 0);
    EXPECT_LT(decoy.currentHealth(), decoy.maxHealth);
    EXPECT_EQ(player.currentHealth(), player.maxHealth);
}
