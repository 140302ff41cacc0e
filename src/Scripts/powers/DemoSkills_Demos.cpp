// The showcase's scripted demos, one timed sequence a power. Each waits from the click; the buttons come back by a
// timed call of the same length, so a demo's last step must stay at its power's lock time.
#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Scripts/powers/DemoSkills_Controller.h"

using namespace std::chrono_literals;
using eng::Sequence;

// The throws share their first 0.7 s: the avatar's throw, the projectile at 0.2 s, and at 0.7 s the avatar back at
// rest with the target gone into whatever caught it.
Sequence DemoSkills_Controller::Post_Bubble() {
    // The whole demo lasts 2.7 s: the shared 0.7 s, then 2 s with the target caught.
    playOn(*Player, "Fireball");
    sound(EffectCarrier, Bubble_BT);
    co_await 0.2s;
    spawnAt(BubbleThrowEffect, *ThrowPosition);
    co_await 0.5s;
    playOn(*Player, "PlayerIdle");
    DemoCharacter->setActive(false);
    shake(0.5f, 0.03f);
    spawnAt(BubbleFab, *LCharactrPos);
    sound(EffectCarrierSecond, LetMeOut);
    // DestroyDemo_Bubble also waits 2 s, so a bubble that carries it clears as the target returns.
    // A shorter wait here would show both at once.
    co_await 2s;
    DemoCharacter->setActive(true);
}

// Ends at 6.7 s (0.7 + 2 + 4): the balloon is out for 2 s before the camera moves, and the camera
// move gets the last 4 s.
Sequence DemoSkills_Controller::Post_Baloon() {
    playOn(*Player, "Fireball");
    sound(EffectCarrier, Bubble_BT);
    co_await 0.2s;
    spawnAt(BaloonThrowEffect, *ThrowPosition);
    co_await 0.5s;
    playOn(*Player, "PlayerIdle");
    DemoCharacter->setActive(false);
    shake(0.5f, 0.03f);
    // Position and rotation come from two different objects, so the single place object that
    // spawnAt takes would not do.
    world().spawn(BaloonFab, BaloonInsPos->transform().position(), LCharactrPos->transform().rotation());
    sound(EffectCarrierSecond, OhCrap);
    co_await 2s;
    CameraX->play("cammovex");
    co_await 4s;
    // The camera must be sent back by hand, in the same step that returns the target, or the next
    // demo would open on the moved view.
    CameraX->play("Idle");
    DemoCharacter->setActive(true);
}

// Ends at 5.7 s (0.7 + 2.5 + 2.5), with the camera move running from 3.2 s to the end.
Sequence DemoSkills_Controller::Post_Cage() {
    playOn(*Player, "Fireball");
    sound(EffectCarrier, CageBT);
    co_await 0.2s;
    spawnAt(CagethrowEffect, *ThrowPosition);
    co_await 0.5s;
    playOn(*Player, "PlayerIdle");
    DemoCharacter->setActive(false);
    spawnAt(CageFab, *LCharactrPos);
    sound(EffectCarrierSecond, LetMeOut);
    co_await 2.5s;
    CameraX->play("camermoveCage");
    co_await 2.5s;
    CameraX->play("Idle");
    DemoCharacter->setActive(true);
}

// Ends at 8.7 s (0.7 + 3 + 5). The stick, the shocked body and the effect are lasting scene
// objects that are switched on and off, so each one shown here has to be hidden again before the
// end.
Sequence DemoSkills_Controller::Post_Electric() {
    playOn(*Player, "Fireball");
    ElectricStick->setActive(true);
    co_await 0.2s;
    spawnAt(ElectricThrowEffect, *ThrowPosition);
    co_await 0.5s;
    sound(EffectCarrierSecond, Sigh);
    playOn(*Player, "PlayerIdle");
    DemoCharacter->setActive(false);
    Electric_Charcter->setActive(true);
    playOn(*Electric_Charcter, "ElectricShock");
    sound(EffectCarrier, ElectricShock);
    shake(6, 0.03f);
    co_await 3s;
    // At 3.7 s the stick gives way to the effect, which stays for the remaining 5 s.
    ElectricStick->setActive(false);
    sound(EffectCarrier, BodyFall);
    ElectricEffect->setActive(true);
    co_await 5s;
    ElectricEffect->setActive(false);
    Electric_Charcter->setActive(false);
    // The same body serves every run, so it is put back on its mark for the next one. It is hidden
    // first, which keeps the jump out of sight.
    Electric_Charcter->transform().setPositionAndRotation(ECharacterPos->transform().position(),
                                                          ECharacterPos->transform().rotation());
    DemoCharacter->setActive(true);
}

// Ends at 4.7 s (0.7 + 1 + 3). The cuffed figure is a reused scene object too: it holds its first
// state from 0.7 s to 1.7 s and its second until the swap back.
Sequence DemoSkills_Controller::Post_HandCuff() {
    playOn(*Player, "Fireball");
    co_await 0.2s;
    spawnAt(HandCuffThrowEffect, *ThrowPosition);
    sound(EffectCarrierSecond, HandCuffBT);
    shake(0.5f, 0.03f);
    co_await 0.5s;
    playOn(*Player, "PlayerIdle");
    DemoCharacter->setActive(false);
    HandCuffCharacter->setActive(true);
    playOn(*HandCuffCharacter, "PrayDemo1");
    co_await 1s;
    playOn(*HandCuffCharacter, "PrayDemo2");
    sound(EffectCarrier, DontArrest);
    co_await 3s;
    DemoCharacter->setActive(true);
    HandCuffCharacter->setActive(false);
}

// Ends at 3.4 s (0.5 + 0.9 + 2). Nothing is thrown, so the target is replaced at 0.5 s instead of
// 0.7 s.
Sequence DemoSkills_Controller::Post_Laser() {
    playOn(*Player, "eyelaser");
    LaserEffect2->setActive(true);
    co_await 0.5s;
    DemoCharacter->setActive(false);
    spawnAt(LaserSkeleton, *LCharactrPos);
    LaserEffect->setActive(true);
    CameraShake_Effect();
    co_await 0.9s;
    // Both effects stop at 1.4 s, though LaserEffect2 began with the click and LaserEffect only at
    // the hit.
    LaserEffect2->setActive(false);
    LaserEffect->setActive(false);
    playOn(*Player, "PlayerIdle");
    co_await 2s;
    DemoCharacter->setActive(true);
}

// Ends at 4.3 s (0.3 + 2 + 2). The flame starts with the click and burns until 2.3 s, so it is
// still on when a skeleton with DemoSkullControl changes state, about 1 s after it appears.
Sequence DemoSkills_Controller::Post_Fire() {
    playOn(*Player, "ThrowFire");
    FireEffect->setActive(true);
    co_await 0.3s;
    CameraShake_Effect();
    DemoCharacter->setActive(false);
    // The skeleton stands where the target stood, not at the spawn point of the other demos.
    spawnAt(SkullSkeleton, *DemoCharacter);
    co_await 2s;
    FireEffect->setActive(false);
    playOn(*Player, "PlayerIdle");
    co_await 2s;
    DemoCharacter->setActive(true);
}

// One object carries the whole demo: both standing figures are hidden while it is on and return
// together at 5.5 s.
Sequence DemoSkills_Controller::Post_Dog() {
    Player->setActive(false);
    DemoCharacter->setActive(false);
    DogDemo_Cut->setActive(true);
    co_await 5.5s;
    DogDemo_Cut->setActive(false);
    Player->setActive(true);
    DemoCharacter->setActive(true);
}
