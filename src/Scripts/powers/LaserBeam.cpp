#include "Scripts/powers/LaserBeam.h"

#include <chrono>
#include <memory>
#include <string_view>

#include "Engine/core/Log.h"
#include "Engine/core/Math.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/Car_Referencer.h"

using namespace std::chrono_literals;

namespace {

constexpr int kWearPerFrame = 2;
// Cars below this are worn further but no longer stopped.
constexpr int kStoppableHealth = 90;
constexpr auto kRemovalDelay = 2s;

// The tags the beam notes without harming: the civilians and the police.
constexpr std::string_view kSpared[] = {"Boy", "PoliceMan", "Girl"};

std::vector<eng::Ref<eng::ParticleSystem>> effectsOf(const eng::Object& o) {
    std::vector<eng::Ref<eng::ParticleSystem>> out;
    for (eng::ParticleSystem* p : o.getAllInChildren<eng::ParticleSystem>()) out.emplace_back(p);
    return out;
}

}  // namespace

// The material becomes the beam's own, so that stretching one beam leaves the others drawn from its template alone.
void LaserBeam::start() {
    Laser = object().get<eng::LineRenderer>();
    if (Laser && Laser->material) Laser->material = std::make_shared<eng::Material>(*Laser->material);
    Effects = effectsOf(object());
    if (HitEffect) Hit = effectsOf(*HitEffect);
}

void LaserBeam::update() {
    // Only the main texture is drawn; the noise scale is kept for a material that has one.
    if (Laser && Laser->material) Laser->material->textureScale = {Length[0], Length[1]};
    if (!Laser || UpdateSaver) return;

    eng::Transform& beam = transform();
    const eng::Vec3 from = beam.position();
    const eng::Vec3 forward = beam.forward();
    Laser->positions.resize(2);
    Laser->positions[0] = from;
    const uint32_t layers = eng::kAllLayers & ~(1u << world().layer("Ignore Raycast"));
    if (auto hit = world().system<eng::PhysicsSystem>().raycast(from, forward, MaxLength, layers)) {
        Laser->positions[1] = hit->point;
        if (HitEffect) {
            HitEffect->transform().setPosition(hit->point + hit->normal * HitOffset);
            HitEffect->transform().setRotation(useLaserRotation ? beam.rotation() : eng::lookRotation(hit->normal));
        }
        for (auto& e : Effects)
            if (e && !e->isPlaying()) e->play();
        const float length = glm::distance(from, hit->point);
        Length[0] = MainTextureLength * length;
        Length[2] = NoiseTextureLength * length;
        touch(hit->collider->object());
    } else {
        const eng::Vec3 end = from + forward * MaxLength;
        Laser->positions[1] = end;
        if (HitEffect) HitEffect->transform().setPosition(end);
        for (auto& e : Hit)
            if (e && e->isPlaying()) e->stop();
        Length[0] = MainTextureLength * MaxLength;
        Length[2] = NoiseTextureLength * MaxLength;
    }

    // Shown from the first frame on; once ended, never again.
    if (!Laser->enabled() && !LaserSaver) {
        LaserSaver = true;
        Laser->setEnabled(true);
    }
}

// A civilian or a policeman is only noted: the removal a car started is the car's alone.
void LaserBeam::touch(eng::Object& target) {
    if (target.compareTag("Car")) {
        Car = target;
        if (Car_Referencer* car = target.getInParent<Car_Referencer>()) DamageCar(*car);
        eng::log::info("Car is Blusted1");
        return;
    }
    for (std::string_view tag : kSpared)
        if (target.compareTag(tag)) {
            Car = target;
            eng::log::info("Car is Blusted1");
            return;
        }
}

// The removal runs on the car's own component: it must not end with the beam, which its owner may destroy first.
void LaserBeam::DamageCar(Car_Referencer& carReferencer) {
    eng::Object& car = carReferencer.object();
    Car = car;
    carReferencer.CarHealth -= kWearPerFrame;
    if (carReferencer.CarHealth < kStoppableHealth) return;
    if (auto* driving = car.get<eng::TrafficCar>()) driving->setEnabled(false);
    carReferencer.run(Delay(car));
    eng::log::info("Car is Blusted");
}

eng::Sequence LaserBeam::Delay(eng::Ref<eng::Object> car) {
    co_await kRemovalDelay;
    if (car) car->destroy();
}

void LaserBeam::DisablePrepare() {
    if (Laser) Laser->setEnabled(false);
    UpdateSaver = true;
    for (auto& e : Effects)
        if (e && e->isPlaying()) e->stop();
}
