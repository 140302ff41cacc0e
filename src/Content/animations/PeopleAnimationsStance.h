// How the people's clips are written: a stance names the turn of each joint of the human figure (and how far the
// hips move from rest), and a clip is a row of stances at times. Shared by the files that key the people's states.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "Content/animations/PeopleAnimations.h"
#include "Engine/animation/AnimationClip.h"

namespace game::anim {

struct Stance {
    eng::Vec3 hips{0};  // moved from rest
    eng::Vec3 pelvis{0}, torso{0}, head{0};
    eng::Vec3 armL{0, 0, -5}, foreL{-8, 0, 0}, armR{0, 0, 5}, foreR{-8, 0, 0};
    eng::Vec3 legL{0}, shinL{0}, legR{0}, shinR{0};
    // Off the ground (a jump, a fall, a body lying down): the hips stay where they are put. Otherwise clip() moves
    // them up or down so that the lowest sole or knee just touches the ground.
    bool airborne = false;
};

// Left for right: the limbs swap and the turns about y and z change sign.
Stance mirror(const Stance& s);
// The thigh and shin turns that put the sole at `foot`, given in the hips' space from the hip joint (y up, z ahead).
std::pair<float, float> legReach(eng::Vec2 foot);
eng::Pose pose(const Stance& s);
// The stance with its hips raised or lowered onto the ground.
Stance planted(Stance s);
// Keys the stances at their times, each planted unless airborne.
eng::ClipPtr clip(std::string name, bool loop, std::initializer_list<std::pair<float, Stance>> keys);

// Shared stances.
Stance standing();
Stance guard();
Stance aiming();

// The states of the civilians and villains, added to a person's state machine.
void addCivilianStates(eng::AnimatorController& c);
void addVillainStates(eng::AnimatorController& c);

}  // namespace game::anim
