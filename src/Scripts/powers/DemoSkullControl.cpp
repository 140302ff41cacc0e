/*
 * One timed call links two animator states: start plays the first and books Next for the second.
 */
#include "Scripts/powers/DemoSkullControl.h"

#include <chrono>

#include "Engine/animation/Animator.h"

using namespace std::chrono_literals;

void DemoSkullControl::start() {
    V->play("GettingLaserDamage");
    after(1s, &DemoSkullControl::Next);
}

void DemoSkullControl::Next() { V->play("BurnVillian"); }
