// Sparks, smoke, confetti: small camera-facing quads born from a shape, pushed by gravity, fading and growing as they
// age. Simulated on game time with the world's random numbers, so the same seed gives the same particles.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/graphics/Material.h"
#include "Engine/scene/Component.h"

namespace eng {

enum class EmitShape {
    Point,
    Sphere,  // from anywhere inside `radius`, straight outwards
    Cone,    // from the centre (or inside `radius`), within `coneAngle` degrees of the local forward (+z)
};

struct Particle {
    Vec3 position{0};  // in the world, or in the object's space when not worldSpace
    Vec3 velocity{0};
    float size = 1;
    Color color;
    float age = 0;
    float lifetime = 1;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 1;
};

class ParticleSystem : public Component {
public:
    bool loop = true;
    float duration = 5;       // one cycle; emission ends after it unless looping
    float emissionRate = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
    Vec2 lifetime{1, 1};    // seconds, min and max
    Vec2 startSpeed{1, 1};  // metres a second, min and max
    float startSize = 0.2f;
    Vec2 sizeOverLife{1, 1};  // factors of startSize at birth and at death
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    Vec3 gravity{0};  // metres a second squared, in the world
    EmitShape shape = EmitShape::Point;
    float radius = 0;
    float coneAngle = 25;
    int maxParticles = 200;
    bool worldSpace = true;  // false: particles ride along with the object
    bool playOnAwake = true;
    MaterialPtr material;  // Shading::Particle

    // Starts emitting from the beginning of a cycle; live particles stay.
    void play();
    // Emission stops; live particles age out.
    void stop();
    // Removes every live particle.
    void clear();
    // While emitting or while particles live.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    // Spawns `count` at once, playing or not (up to maxParticles).
    void emit(int count);

    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's position in the world, whichever space it lives in.
    Vec3 worldPosition(const Particle& p) const;
    // Advances by `dt` game seconds; the frame hook calls it.
    void simulate(float dt);

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void spawn();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;  // fractional particles owed by the rate
    size_t nextBurst_ = 0;
};

}  // namespace eng
