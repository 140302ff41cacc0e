#include "Scripts/missions/MAlert.h"

#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"

using namespace std::chrono_literals;

// An accepted entry clears caninter and books LateX, which sets it again; entries in between are
// ignored, not queued.
void MAlert::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag("Player") || !caninter) return;
    caninter = false;
    after(5s, &MAlert::LateX);
}

void MAlert::LateX() { caninter = true; }
