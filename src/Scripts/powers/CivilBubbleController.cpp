/*
 * Sets the opening poses, then runs the attack as one timed sequence. The gunman's fall comes in
 * separately through `MainVillian_Death`, at whatever point the sequence has reached.
 */
#include "Scripts/powers/CivilBubbleController.h"

#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/SoundManager.h"
#include "Scripts/missions/VehiclePicker.h"

using namespace std::chrono_literals;

void CivilBubbleController::start() {
    VP = world().findFirst<VehiclePicker>();
    play(C1, "Talk");
    play(C2, "Talk2");
    play(C3, "Listen");
    play(C4, "Cheer");
    run(attack());
}

eng::Sequence CivilBubbleController::attack() {
    co_await 2s;
    show(DummyVillian, true);
    show(Detector, true);
    play(Villian, "Warning");
    co_await 1s;
    play(C1, "Terrified");
    play(C2, "Kneel");
    play(C3, "Cry");
    play(C4, "Praying");
    co_await 4s;
    say(&SoundManager::PlayRandomSound_Villian);
    co_await 0.5s;
    say(&SoundManager::PlayRandomSound);
    co_await 1.5s;
    // The shot falls 9 s after the sequence begins: 2 + 1 + 4 + 0.5 + 1.5.
    play(Villian, "Shoot");
    say(&SoundManager::PlayBulletShot);
    play(C1, "Death");
    play(C4, "RunEscape");
    play(onObjectOf(Villian), "KickGround");
    co_await 1s;
    say(&SoundManager::PlayRandomSound);
    co_await 2s;
    show(C4Object, false);
}

void CivilBubbleController::MainVillian_Death() {
    // `cheer` runs whether or not a picker was found; the report needs both its true result and a
    // live `VP`.
    if (cheer(C1Object, C1, C2, C3, 12s) && VP) VP->CheckForRadioMissionWalking();
}
