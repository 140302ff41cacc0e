/*
 * Passes a vehicle's contact on as `PlayerVehicle_Hit`, ignoring colliders that yield no civilian.
 */
#include "Scripts/powers/Civillians_InteractorVehicle.h"

#include "Scripts/powers/GirlScript.h"

void Civillians_InteractorVehicle::onTriggerEnter(eng::Collider& other) {
    if (GirlScript* civilian = civilianOf(other)) civilian->PlayerVehicle_Hit();
}
