// The keyed poses of the people and the dog: where each joint of the shared figures rests, and the animation states
// that the character, traffic and villain behaviour play, gathered into one state machine per figure.
//
// Joints are named by their path under the figure's "Model" object. Angles are Euler degrees: on a limb that hangs
// down a negative x swings it forward, a positive x on a shin or a negative x on a forearm bends the knee or elbow.
#pragma once

#include "Engine/animation/AnimatorController.h"
#include "Engine/core/Math.h"

namespace game::rig {

// The human figure, 1.8 m tall, soles at y = 0.
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kTorso = "Hips/Torso";
inline constexpr const char* kHead = "Hips/Torso/Head";
inline constexpr const char* kArmL = "Hips/Torso/ArmL";
inline constexpr const char* kForearmL = "Hips/Torso/ArmL/ForearmL";
inline constexpr const char* kArmR = "Hips/Torso/ArmR";
inline constexpr const char* kForearmR = "Hips/Torso/ArmR/ForearmR";
inline constexpr const char* kLegL = "Hips/LegL";
inline constexpr const char* kShinL = "Hips/LegL/ShinL";
inline constexpr const char* kLegR = "Hips/LegR";
inline constexpr const char* kShinR = "Hips/LegR/ShinR";

// Where each joint sits in its parent, at rest.
inline constexpr eng::Vec3 kHipsAt{0, 0.95f, 0};
inline constexpr eng::Vec3 kTorsoAt{0, 0.06f, 0};
inline constexpr eng::Vec3 kHeadAt{0, 0.6f, 0};
inline constexpr eng::Vec3 kArmLAt{-0.255f, 0.5f, 0}, kArmRAt{0.255f, 0.5f, 0};
inline constexpr eng::Vec3 kForearmAt{0, -0.29f, 0};
inline constexpr eng::Vec3 kLegLAt{-0.105f, -0.05f, 0}, kLegRAt{0.105f, -0.05f, 0};
inline constexpr eng::Vec3 kShinAt{0, -0.45f, 0};
inline constexpr float kThigh = 0.45f, kShin = 0.45f;

// The dog: body, head, tail and four legs, soles at y = 0.
inline constexpr const char* kDogBody = "Body";
inline constexpr const char* kDogHead = "Body/Head";
inline constexpr const char* kDogTail = "Body/Tail";
inline constexpr const char* kDogLegs[4] = {"Body/LegFL", "Body/LegFR", "Body/LegBL", "Body/LegBR"};
inline constexpr eng::Vec3 kDogBodyAt{0, 0.52f, 0};
inline constexpr eng::Vec3 kDogHeadAt{0, 0.12f, 0.36f};
inline constexpr eng::Vec3 kDogTailAt{0, 0.08f, -0.36f};
inline constexpr eng::Vec3 kDogLegAt[4] = {
    {-0.11f, -0.06f, 0.26f}, {0.11f, -0.06f, 0.26f}, {-0.11f, -0.06f, -0.26f}, {0.11f, -0.06f, -0.26f}};
inline constexpr float kDogLeg = 0.46f;

// The bicycle under a cyclist: the saddle carries the hips, the crank turns the pedals.
inline constexpr eng::Vec3 kSaddle{0, 0.9f, -0.18f};
inline constexpr eng::Vec3 kCrank{0, 0.32f, 0.06f};
inline constexpr float kCrankRadius = 0.16f;
inline constexpr eng::Vec3 kWheelF{0, 0.34f, 0.55f}, kWheelB{0, 0.34f, -0.5f};

}  // namespace game::rig

namespace game::anim {

// Everything a person plays: idle, the walk and run tree, fights, guns, falls, the civilians' reactions and sitting,
// and the villains' idles.
eng::ControllerPtr personStates();
// A person on a bicycle: pedalling, coasting, and the falls.
eng::ControllerPtr cyclistStates();
eng::ControllerPtr dogStates();

}  // namespace game::anim
