/*
 * Turns contacts with tagged colliders into calls on the game manager, and passes over the rest.
 */
#include "Scripts/missions/InspectCollider.h"

#include <string_view>

#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"
#include "Scripts/missions/GameManager.h"

namespace {

constexpr std::string_view kInspectionPoint = "InsCollider";

}  // namespace

void InspectCollider::start() { setEnabled(false); }

void InspectCollider::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag(kInspectionPoint)) GM->ShowButtons();
}

// Checks the same tag as the entry, so leaving some other collider keeps the buttons up.
void InspectCollider::onTriggerExit(eng::Collider& other) {
    if (other.object().compareTag(kInspectionPoint)) GM->HideButtons();
}
