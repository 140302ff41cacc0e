#include "Kits/character/Character.h"

#include <algorithm>
#include <vector>

#include "Engine/animation/Animator.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Kits/character/CharacterStates.h"

namespace eng {

namespace {
constexpr float kFade = 0.18f;
// Slower than this is standing: the idle shows, not a walk in place.
constexpr float kSpeedEpsilon = 0.05f;
constexpr float kModelRise = 4;  // metres per second the figure catches up after a kerb
constexpr float kFlinchEvery = 1.2f;
constexpr int kGroundCheckEvery = 15;  // physics steps
// Beyond what a step could have moved or turned it, the transform was placed by hand.
constexpr float kTeleport = 0.25f;
constexpr float kTeleportTurn = 0.97f;  // the cosine of half the angle: about 28 degrees
}  // namespace

void addCharacterBody(Object& o, const MotorShape& shape) {
    auto& body = o.add<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    body.interpolate = true;
    body.constraints = Freeze::Rotation;
    o.add<CapsuleCollider>(shape.radius, shape.height, 1, Vec3(0, shape.height / 2, 0));
}

void Character::awake() {
    body_ = object().get<Rigidbody>();
    capsule_ = object().get<CapsuleCollider>();
    if (!animator) animator = object().getInChildren<Animator>(true);
    // A figure on its own child is eased up kerbs; one on the body's object is left where the body is.
    if (animator && &animator->object() != &object()) model_ = &animator->object();
    health_ = maxHealth;
}

void Character::start() {
    uint32_t own = 1u << (object().layer() & 31);
    blockingLayers &= ~own & ~(1u << world().layer("Ignore Raycast"));
    motor_.shape = shape;
    motor_.blockingLayers = blockingLayers;
    // Stand on whatever is under the feet from the first step.
    motor_.setGrounded(true);
    setHealth(health_);
    animate();
}

PhysicsSystem& Character::physics() const { return world().system<PhysicsSystem>(); }

Vec3 Character::position() const { return body_ ? body_->position() : transform().position(); }

Vec3 Character::forward() const {
    Quat q = body_ ? body_->rotation() : transform().rotation();
    return q * kForward;
}

Vec3 Character::chest() const { return position() + Vec3(0, shape.height * 0.72f, 0); }

void Character::setHealth(float health) {
    health_ = std::clamp(health, 0.0f, maxHealth);
    if (healthBar) healthBar->fillAmount = maxHealth > 0 ? health_ / maxHealth : 0;
    if (health_ <= 0 && !dead_) setDead(true);
}

void Character::setDead(bool dead) {
    if (dead == dead_) return;
    dead_ = dead;
    wish_ = velocity_ = Vec3(0);
    held_.clear();
    actionEnds_ = -1;
    // The fallen body blocks nobody; its own triggers and hooks stay as they were.
    if (capsule_) capsule_->setEnabled(!dead);
    if (!dead) {
        animate();
        return;
    }
    if (health_ > 0) {
        health_ = 0;
        if (healthBar) healthBar->fillAmount = 0;
    }
    fade(states::kDie, 0.12f);
    onDeath();
    died.invoke(world(), describe());
}

void Character::revive() {
    setDead(false);
    setHealth(maxHealth);
}

void Character::takeDamage(float amount, Vec3 /*from*/) {
    if (dead_ || amount <= 0) return;
    setHealth(health_ - amount);
    if (dead_) return;
    // A flinch now and then: a stream of shots must not pin the character to the spot.
    if (time().game < nextFlinch_ || inAction()) return;
    nextFlinch_ = time().game + kFlinchEvery;
    playAction(states::kHit, 0.3f, true);
}

void Character::playAction(std::string_view state, float seconds, bool rooted) {
    if (dead_) return;
    actionEnds_ = time().game + seconds;
    actionRooted_ = rooted;
    // A second blow replays the state from its start.
    shown_.clear();
    fade(state, 0.08f);
}

bool Character::inAction() const { return actionEnds_ > time().game; }

void Character::holdState(std::string_view state) { held_ = state; }

void Character::fade(std::string_view state, float seconds) {
    if (shown_ == state) return;
    shown_ = state;
    if (animator && animator->object().activeInHierarchy()) animator->crossFade(state, seconds);
}

void Character::animate() {
    if (!animator) return;
    float speed = glm::length(Vec3(velocity_.x, 0, velocity_.z));
    animator->setFloat(states::kMoveParameter, speed < kSpeedEpsilon ? 0 : speed);
    if (dead_ || inAction()) return;
    if (!held_.empty())
        fade(held_, kFade);
    else if (!motor_.grounded() && motor_.verticalSpeed() < -4 && animator->hasState(states::kFall))
        fade(states::kFall, kFade);
    else
        fade(states::kMove, kFade);
}

Quat Character::face(float dt, Quat now) const {
    Vec3 dir = glm::length(Vec3(facing_.x, 0, facing_.z)) > 1e-3f ? facing_ : velocity_;
    dir.y = 0;
    if (glm::length(dir) < 0.05f) return now;
    float want = glm::degrees(std::atan2(dir.x, dir.z));
    Vec3 f = now * kForward;
    float have = glm::degrees(std::atan2(f.x, f.z));
    float turn = std::clamp(deltaAngle(have, want), -turnSpeed * dt, turnSpeed * dt);
    return turn == 0 ? now : angleAxis(have + turn, kUp);
}

void Character::fixedUpdate() {
    if (!body_) return;
    const float dt = time().fixedDelta;
    Vec3 from = body_->position();
    Quat rot = body_->rotation();
    // Game code that puts the character somewhere (a respawn, a cut scene's mark) moves the transform; the body
    // follows it from there instead of walking on from where it was.
    Vec3 shown = transform().position();
    if (placed_) {
        placed_ = false;
        body_->interpolate = interpolated_;
    } else if (distance(shown, from) > kTeleport + glm::length(velocity_) * 3 * dt) {
        from = shown;
        velocity_ = Vec3(0);
        motor_.setVerticalSpeed(0);
        modelDrop_ = 0;
        // One step shown as stepped, or the frames after would blend the old place into the new.
        placed_ = true;
        interpolated_ = body_->interpolate;
        body_->interpolate = false;
    }
    if (std::abs(glm::dot(transform().rotation(), rot)) < kTeleportTurn) rot = transform().rotation();

    if (!dead_) think(dt);
    Vec3 want = dead_ || rooted() ? Vec3(0) : Vec3(wish_.x, 0, wish_.z);
    Vec3 flat{velocity_.x, 0, velocity_.z};
    flat = moveTowards(flat, want, acceleration * dt);
    // Standing still on the ground asks the physics nothing, but for a look at the ground now and then: a crowd
    // that waits costs next to nothing.
    const bool still = motor_.grounded() && glm::length(flat) < 1e-4f && glm::length(want) < 1e-4f && !placed_;
    Vec3 to = from;
    if (still && --groundCheckIn_ > 0) {
        velocity_ = Vec3(0);
    } else {
        groundCheckIn_ = kGroundCheckEvery;
        to = motor_.step(physics(), from, flat, dt);
        velocity_ = (to - from) / dt;
        velocity_.y = motor_.verticalSpeed();
        if (to != from || placed_) body_->movePosition(to);
    }
    Quat turned = dead_ ? rot : face(dt, rot);
    if (turned != body_->rotation()) body_->moveRotation(turned);

    // The capsule climbs a kerb in one step; the figure follows over a few.
    if (model_ && motor_.grounded()) {
        float rise = to.y - from.y;
        if (rise > 0.05f) modelDrop_ += rise;
        modelDrop_ = std::max(0.0f, modelDrop_ - kModelRise * dt);
        Vec3 p = model_->transform().localPosition();
        model_->transform().setLocalPosition({p.x, -modelDrop_, p.z});
    }
    animate();
}

int Character::strike(float damage, float reach, float radius) {
    Vec3 centre = chest() + forward() * reach;
    std::vector<Character*> struck;
    for (Collider* c : physics().sphereOverlap(centre, radius)) {
        auto* other = c->object().getInParent<Character>();
        if (!other || other == this || other->isDead()) continue;
        if (std::find(struck.begin(), struck.end(), other) != struck.end()) continue;
        struck.push_back(other);
    }
    for (Character* other : struck) other->takeDamage(damage, position());
    return int(struck.size());
}

}  // namespace eng
