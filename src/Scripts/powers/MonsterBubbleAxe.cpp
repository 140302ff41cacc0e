/*
 * Runs the scene as a single timed sequence with no early exit, so its steps follow one another to
 * the end whatever becomes of the villain. His fall comes in by a separate call, which may also
 * notify the vehicle picker.
 */
#include "Scripts/powers/MonsterBubbleAxe.h"

#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/SoundManager.h"
#include "Scripts/missions/VehiclePicker.h"

using namespace std::chrono_literals;

void MonsterBubbleAxe::start() {
    VP = world().findFirst<VehiclePicker>();
    play(C1, "Talk");
    play(C2, "Talk2");
    play(C3, "Listen");
    play(C4, "Cheer");
    play(C5, "Listen");
    run(attack());
}

eng::Sequence MonsterBubbleAxe::attack() {
    co_await 3s;
    show(DummyVillian, true);
    show(Detector, true);
    play(Villian, "SwordKick");
    play(C1, "Cry");
    play(C2, "Kneel");
    play(C3, "Cry");
    play(C4, "Praying");
    play(C4, "Cry");
    co_await 4s;
    say(&SoundManager::PlayRandomSound_Villian);
    co_await 0.5s;
    say(&SoundManager::PlayRandomSound);
    co_await 1.5s;
    play(C4, "RunEscape");
    co_await 1s;
    play(Villian, "JumpSlash");
    // The first civilian falls at 3 + 4 + 0.5 + 1.5 + 1 = 10 s.
    play(C1, "Death");
    co_await 2s;
    say(&SoundManager::PlayDontKill);
    show(C4Object, false);
    play(Villian, "Smash");
}

void MonsterBubbleAxe::MainVillian_Death() {
    // `cheer` must come first: its result decides whether the fall is reported, and a world
    // without a picker skips only the report.
    if (cheer(C1Object, C5, C2, C3, 12s) && VP) VP->CheckForRadioMissionWalking();
}
