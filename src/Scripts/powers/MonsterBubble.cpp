/*
 * Starts the civilians' idle poses, then runs one timed sequence that moves actors, sounds and
 * objects together. The fall is handled apart from it, through the shared cheer.
 */
#include "Scripts/powers/MonsterBubble.h"

#include <chrono>

#include "Engine/animation/Animator.h"
#include "Scripts/missions/SoundManager.h"

using namespace std::chrono_literals;

void MonsterBubble::start() {
    play(C1, "Talk");
    play(C2, "Talk2");
    play(C3, "Listen");
    play(C4, "Cheer");
    play(C5, "Listen");
    run(attack());
}

// Each step that moves the monster ends the story once he is gone, after what comes before it in that step.
eng::Sequence MonsterBubble::attack() {
    co_await 2s;
    show(DummyVillian, true);
    show(Detector, true);
    if (!Villian) co_return;
    play(Villian, "JumpSlash");
    co_await 0.5s;
    play(C1, "Death");
    play(C2, "Kneel");
    play(C3, "Cry");
    play(C4, "Praying");
    play(C4, "Cry");
    co_await 4s;
    // Waits add up from the start: 2 + 0.5 + 4 puts the scream at 6.5 s, and the fourth civilian
    // runs at 8.5 s.
    say(&SoundManager::MonsterScreamPlay);
    co_await 0.5s;
    say(&SoundManager::CryingGirlSound);
    co_await 1.5s;
    say(&SoundManager::ManKneel);
    play(C4, "RunEscape");
    co_await 1s;
    say(&SoundManager::DeathBoySound);
    if (!Villian) co_return;
    play(Villian, "SwordKick");
    co_await 1s;
    // Tested again because he may vanish during any wait. Leaving here also skips hiding
    // `C4Object`, due at 13.5 s.
    if (!Villian) co_return;
    play(Villian, "JumpSlash");
    say(&SoundManager::PlayDontKill);
    co_await 3s;
    show(C4Object, false);
}

void MonsterBubble::MainVillian_Death() { cheer(C1Object, C5, C2, C3, 10s); }
