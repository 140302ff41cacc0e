// Day 5 at the bar: the door that opens on the player's first arrival and starts the briefing, the area that
// switches a collider on while the player is inside it, and the player's own reach that shows the microphone of the
// suspect he walks up to (and hides the others).
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Animator;
class BoxCollider;
}  // namespace eng

class GameManager;

// Scene data: `Door` (with a state "DoorOpen"), `GM`; it sits on a trigger whose object goes off after the first
// arrival, so the briefing runs once a visit.
class Day5_Trigger : public eng::Component {
public:
    eng::Ref<eng::Animator> Door;
    eng::Ref<GameManager> GM;

    void onTriggerEnter(eng::Collider& other) override;
};

// Scene data: `Required`; it sits on a trigger.
class Day5Trig_Area : public eng::Component {
public:
    eng::Ref<eng::BoxCollider> Required;

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
};

// On the player's object; day 5 switches it on. Scene data: `RequiredMic`, the microphones of suspects 1..4 in order.
// The last microphone shown stays when the player walks away.
class Day5_suspectScript : public eng::Component {
public:
    eng::RefList<eng::Object> RequiredMic;

    void onTriggerEnter(eng::Collider& other) override;
    // Every microphone off, then that of `suspect` (1..4) on.
    void StopAllmic(int suspect);
};
