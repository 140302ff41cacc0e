// The fine task's pieces on the player: the reach that shows a parked car's fine button while he stands at it, and
// the task's own marker component.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

// On the player's object. It switches itself off at its start; the fine task switches it on while it plays. Scene
// data: `CarButtons`, the fine buttons of the cars tagged "ETron", "Range" and "Turismo", in that order. A car whose
// report was sent keeps its button as the report left it.
class Task4_Trigger : public eng::Component {
public:
    eng::RefList<eng::Object> CarButtons;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

private:
    void showButtonFor(const eng::Collider& other, bool on);
};

// Marks the fine task's objects; nothing reads it.
class Task4_Controller : public eng::Component {};
