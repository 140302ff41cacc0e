// The animation states and the parameter that the character components play and set. Every figure that a character
// component drives carries these states (the scene's animation data builds them).
#pragma once

namespace eng::states {

inline constexpr const char* kIdle = "Idle";
// The walk and run blend tree, on kMoveParameter.
inline constexpr const char* kMove = "Move";
inline constexpr const char* kWalk = "Walk";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kFall = "Fall";
inline constexpr const char* kPunch = "Punch";
inline constexpr const char* kMeleeAttack = "MeleeAttack";
inline constexpr const char* kAim = "Aim";
inline constexpr const char* kShoot = "Shoot";
inline constexpr const char* kReload = "Reload";
inline constexpr const char* kHit = "Hit";
inline constexpr const char* kDie = "Die";

// Ground speed in metres per second: about 2 walks, about 5 runs. A driver outside may write it as well.
inline constexpr const char* kMoveParameter = "InputMagnitude";

}  // namespace eng::states
