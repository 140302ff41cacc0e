/*
 * Filters entries by tag, so anything not tagged "EscapedTruck" leaves the mission running.
 */
#include "Scripts/missions/Day2trr.h"

#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"
#include "Scripts/missions/GameManager.h"

void Day2trr::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag("EscapedTruck")) GM->Mission_Failed();
}
