/*
 * Runs one emitter: simulate() first ages and moves the live particles, then drops the dead, then
 * works through the emission cycle, firing bursts and paying out the steady rate through emit()
 * and spawn(). Newborn particles therefore stay at their birth point until the next step. Random
 * draws happen in a fixed order within spawn(), and changing that order changes what a given seed
 * produces.
 */
#include "Engine/graphics/ParticleSystem.h"

#include <algorithm>

#include "Engine/core/Random.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace eng {

void ParticleSystem::onEnable() {
    world().system<GraphicsSystem>().list<ParticleSystem>().push_back(this);
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    std::erase(world().system<GraphicsSystem>().list<ParticleSystem>(), this);
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::update() { simulate(time().delta); }

void ParticleSystem::play() {
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    // simulate() walks the bursts with a single index that only moves forward within a cycle, so
    // they must be in time order; call play() again after changing them.
    std::sort(bursts.begin(), bursts.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    // Spawns beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) spawn();
}

Vec3 ParticleSystem::worldPosition(const Particle& p) const {
    return worldSpace ? p.position : transform().transformPoint(p.position);
}

void ParticleSystem::spawn() {
    Random& rng = random();
    Vec3 from(0), dir = kForward;
    switch (shape) {
        case EmitShape::Point: {
            // Any direction, evenly over the sphere.
            float z = rng.range(-1.0f, 1.0f), a = rng.range(0.0f, glm::two_pi<float>());
            // Equal slices of z cover equal areas of a sphere, so an even z gives even directions.
            // The max keeps rounding from handing sqrt a negative number.
            float r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
            break;
        }
        case EmitShape::Sphere: {
            float z = rng.range(-1.0f, 1.0f), a = rng.range(0.0f, glm::two_pi<float>());
            float r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
            // Volume grows with the cube of the distance, so the cube root fills the ball evenly:
            // a draw of 0.5 lands at 0.79 of the radius.
            from = dir * radius * std::cbrt(rng.value());
            break;
        }
        case EmitShape::Cone: {
            // The square root offsets crowding around the axis: with 25 degrees, a draw of 0.5
            // tilts by about 17.7.
            float tilt = glm::radians(coneAngle) * std::sqrt(rng.value());
            float a = rng.range(0.0f, glm::two_pi<float>());
            dir = {std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt)};
            float d = radius * std::sqrt(rng.value()), b = rng.range(0.0f, glm::two_pi<float>());
            from = {d * std::cos(b), d * std::sin(b), 0};
            break;
        }
    }
    Particle p;
    // The floor keeps the division by lifetime in simulate() away from zero.
    p.lifetime = std::max(rng.range(lifetime.x, std::max(lifetime.x, lifetime.y)), 1e-3f);
    float speed = rng.range(startSpeed.x, std::max(startSpeed.x, startSpeed.y));
    if (worldSpace) {
        p.position = transform().transformPoint(from);
        p.velocity = transform().transformDirection(dir) * speed;
    } else {
        p.position = from;
        p.velocity = dir * speed;
    }
    p.size = startSize * sizeOverLife.x;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    // Gravity pulls in the world; a particle in the object's space feels it turned into that space.
    Vec3 pull = worldSpace ? gravity : glm::inverse(transform().rotation()) * gravity;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += pull * dt;
        p.position += p.velocity * dt;
        float t = clamp01(p.age / p.lifetime);
        p.size = startSize * lerp(sizeOverLife.x, sizeOverLife.y, t);
        p.color = lerp(startColor, endColor, t);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    float cycle = std::max(duration, 1e-3f);
    float remaining = dt;
    while (remaining > 0 && emitting_) {
        // Steps stop at the end of the cycle, so a long frame can span several cycles without
        // losing their bursts.
        float step = std::min(remaining, cycle - cycleTime_);
        float end = cycleTime_ + step;
        for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time < end; ++nextBurst_)
            emit(bursts[nextBurst_].count);
        emitDebt_ += emissionRate * step;
        // Only whole particles are spawned and the fraction carries over: at 10 a second, steps of
        // 0.016 s add 0.16 each, and the seventh reaches 1.12, spawning one and keeping 0.12.
        int whole = int(emitDebt_);
        emitDebt_ -= float(whole);
        emit(whole);
        cycleTime_ = end;
        remaining -= step;
        if (cycleTime_ >= cycle) {
            if (loop) {
                cycleTime_ = 0;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
}

}  // namespace eng
