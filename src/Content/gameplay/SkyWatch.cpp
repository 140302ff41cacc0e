/*
 * Compares the current skybox with the city's night material and, when the answer changes,
 * switches the city and its vehicles' head lamps together.
 */
#include "Content/gameplay/SkyWatch.h"

#include "Content/models/Vehicles.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/World.h"
#include "Kits/car/CarPhysics.h"

namespace game::gameplay {

void SkyWatch::start() { apply(world().system<eng::GraphicsSystem>().renderSettings.skybox == city->night); }

void SkyWatch::lateUpdate() {
    const bool toNight = world().system<eng::GraphicsSystem>().renderSettings.skybox == city->night;
    // Without applied_, a day sky would match night's initial false and never be applied.
    if (!applied_ || toNight != night) apply(toNight);
}

void SkyWatch::apply(bool toNight) {
    applied_ = true;
    night = toNight;
    city::setNight(world(), *city, night);
    // light() reads night, so night is set before these passes; vehicles made later need their own
    // light() call.
    for (eng::Object* o : world().findAllByTag("Car")) light(*o);
    for (const auto& v : vehicles::kPolice)
        for (eng::Object* o : world().findAllByTag(v.tag)) light(*o);
    for (eng::CarPhysics* car : world().findAll<eng::CarPhysics>(true)) light(car->object());
}

void SkyWatch::light(eng::Object& vehicle) const { vehicles::setHeadLights(vehicle, night); }

}  // namespace game::gameplay
