// A body that walks on its own feet, takes blows and dies: the shared part of the player's controller and of the
// enemy AI. It moves a kinematic capsule on the physics steps, turns to face where it goes, plays the matching
// animation states, keeps its health and fills a health bar.
//
// The object needs a Rigidbody and a CapsuleCollider of the motor's shape (see addCharacterBody), and a figure with
// an Animator on a child standing at the body's origin. The animator's movement parameter is written on each physics
// step; a driver that writes it in its frame hook has the last word for that frame.
#pragma once

#include <string>
#include <string_view>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Listeners.h"
#include "Kits/character/CharacterMotor.h"

namespace eng {

class Animator;
class Image;
class Object;
class PhysicsSystem;
class Rigidbody;
class CapsuleCollider;

class Character : public Component {
public:
    float walkSpeed = 2.0f;
    float runSpeed = 5.5f;
    // Metres per second gained or lost per second.
    float acceleration = 16;
    // Degrees per second.
    float turnSpeed = 600;
    MotorShape shape;
    // What blocks the capsule; its own layer and "Ignore Raycast" are left out at start.
    uint32_t blockingLayers = kAllLayers;

    float maxHealth = 100;
    // A bar filled by the share of health left (a world-space or HUD image).
    Ref<Image> healthBar;
    // The figure's animator; found below the object when the scene leaves it empty.
    Ref<Animator> animator;
    // Heard once, when the health runs out.
    Listeners<> died;

    float currentHealth() const { return health_; }
    // The health setter: fills the bar; at 0 or below, the character dies.
    virtual void setHealth(float health);
    bool isDead() const { return dead_; }
    // The dead flag's setter: setting it brings the character down as a death does, clearing it stands it up.
    void setDead(bool dead);
    // A blow or a shot from `from` (a world point): costs health, flinches, or kills.
    virtual void takeDamage(float amount, Vec3 from);
    // Back on its feet with full health, as after a respawn.
    void revive();

    bool grounded() const { return motor_.grounded(); }
    // The ground velocity of the last physics step.
    Vec3 velocity() const { return velocity_; }
    Vec3 position() const;
    Vec3 forward() const;
    // Chest height, where shots aim and blows land.
    Vec3 chest() const;

    void awake() override;
    void start() override;
    void fixedUpdate() override;

protected:
    // Called on every physics step before the move: the place where a controller or an AI sets its wish.
    virtual void think(float dt) { (void)dt; }
    virtual void onDeath() {}

    // The velocity wanted on the ground (y ignored); the character accelerates towards it.
    void setWish(Vec3 velocity) { wish_ = velocity; }
    // Where to face; zero faces the way it moves.
    void setFacing(Vec3 direction) { facing_ = direction; }
    // Plays a one-off state; the walk and idle states come back after `seconds`. Movement stops meanwhile when
    // `rooted`.
    void playAction(std::string_view state, float seconds, bool rooted);
    bool inAction() const;
    bool rooted() const { return inAction() && actionRooted_; }
    // A state that loops for as long as it is held (aiming); empty gives the walk back.
    void holdState(std::string_view state);
    // Blows every other living character in a sphere `reach` ahead at chest height.
    int strike(float damage, float reach, float radius);
    PhysicsSystem& physics() const;

private:
    // The turn towards where it faces or goes, from `now`.
    Quat face(float dt, Quat now) const;
    void animate();
    void fade(std::string_view state, float seconds);

    Ref<Rigidbody> body_;
    Ref<CapsuleCollider> capsule_;
    Ref<Object> model_;
    CharacterMotor motor_;
    Vec3 wish_{0}, facing_{0}, velocity_{0};
    float health_ = 0;
    bool dead_ = false;
    double actionEnds_ = -1;
    double nextFlinch_ = 0;
    bool actionRooted_ = false;
    std::string held_;
    std::string shown_;
    bool placed_ = false, interpolated_ = false;
    float modelDrop_ = 0;
    int groundCheckIn_ = 0;  // eases the figure up a kerb the capsule has just stepped
};

// Gives `o` the kinematic, interpolated body and the standing capsule of `shape`.
void addCharacterBody(Object& o, const MotorShape& shape);

}  // namespace eng
