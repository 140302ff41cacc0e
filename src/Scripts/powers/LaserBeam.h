// A drawn laser beam: a line from the beam's object forward to whatever a ray meets, a hit effect at that end, and
// textures that stretch with the beam's length. A beam resting on a traffic car (tag "Car") wears its health down;
// while the health stays at 90 or more the car's traffic driving is switched off and the car is removed 2 s later.
// Each removal takes the very car that started it, and it outlives the beam that started it.
// Scene data: `HitEffect`, `HitOffset`, `useLaserRotation`, `MaxLength`, the texture lengths; the beam's object
// carries the line renderer and the beam's particle effects.
#pragma once

#include <array>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {
class LineRenderer;
class ParticleSystem;
}  // namespace eng

class Car_Referencer;

class LaserBeam : public eng::Component {
public:
    eng::Ref<eng::Object> HitEffect;
    float HitOffset = 0;            // metres off the surface, along its normal
    bool useLaserRotation = false;  // the hit effect turns with the beam, not with the surface
    float MaxLength = 100;          // metres: the ray's reach, and the beam's length when it meets nothing
    eng::Ref<eng::LineRenderer> Laser;
    float MainTextureLength = 1;   // repeats per metre
    float NoiseTextureLength = 1;  // repeats per metre
    // The main texture's scale, then the noise texture's.
    std::array<float, 4> Length{1, 1, 1, 1};
    bool LaserSaver = false;   // the line has been switched on once
    bool UpdateSaver = false;  // the beam has been ended
    std::vector<eng::Ref<eng::ParticleSystem>> Effects;
    std::vector<eng::Ref<eng::ParticleSystem>> Hit;
    eng::Ref<eng::Object> Car;  // what the beam touched last

    void start() override;
    void update() override;

    // Ends the beam: the line and its effects go off, and it draws no more.
    void DisablePrepare();
    void DamageCar(Car_Referencer& carReferencer);
    // Removes `car` 2 s after it starts; a car already gone is left alone.
    static eng::Sequence Delay(eng::Ref<eng::Object> car);

private:
    void touch(eng::Object& target);
};
