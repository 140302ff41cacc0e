// The player on foot: walks and runs where the stick points, seen from the follow camera; punches, swings a melee
// weapon, aims, shoots and reloads a gun. Input comes from a joystick on screen or from setMoveInput, and the run
// from a button or a key through setRun. Dead, it takes no more input.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Ref.h"
#include "Kits/character/Character.h"

namespace eng {

class FollowCamera;
class Gun;
class Joystick;
class MeleeWeapon;

class ThirdPersonController : public Character {
public:
    // Read on every step while set; otherwise the last setMoveInput holds.
    Ref<Joystick> joystick;
    // The stick steers relative to this camera's heading; without one, up on the stick is +z.
    Ref<FollowCamera> followCamera;
    Ref<Gun> gun;
    Ref<MeleeWeapon> meleeWeapon;
    // The fist's trigger collider object, switched on while a punch lands.
    Ref<Object> fist;

    float punchDamage = 20;
    float punchReach = 0.7f;
    float punchTime = 0.55f;
    // Shots go to the living character nearest the line of sight within this cone.
    float aimAssistDegrees = 9;

    // x right, y forward, each -1..1.
    void setMoveInput(Vec2 axes) { input_ = axes; }
    void setRun(bool on) { run_ = on; }
    bool running() const { return run_; }

    void punch();
    void meleeAttack();
    void setAim(bool on);
    bool aiming() const { return aiming_; }
    // Fires when aiming (it aims first when not); an empty clip reloads.
    void shoot();
    void reload();

protected:
    void think(float dt) override;
    void onDeath() override;

private:
    void punchLands();
    void swingLands();
    void fistOff();
    Vec3 lookDirection() const;
    Vec3 aimAt(Vec3 origin, Vec3 direction) const;

    Vec2 input_{0};
    bool run_ = false;
    bool aiming_ = false;
};

}  // namespace eng
