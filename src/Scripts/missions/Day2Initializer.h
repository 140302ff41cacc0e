// The car-choice zones of days 2 and 3: the player walks in, the screen fades, and he comes out of the fade at the
// wheel of the day's mission car (the jeep on day 2, the sports car on day 3) with its controls on. Each entry runs
// the choice again; the scene keeps a second one from happening by placing the zone under its own marker.
// Scene data: every reference below; the zone sits on a trigger.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class GameManager;

class Day2Initializer : public eng::Component {
public:
    eng::Ref<eng::Object> DummyVan;  // the parked stand-in for the car
    eng::Ref<eng::Object> Particle;  // the zone's marker
    eng::RefList<eng::Object> PlayerItems;
    eng::RefList<eng::Object> CarItems;
    eng::Ref<GameManager> GM;
    eng::Ref<eng::Object> Fader;

    void onTriggerEnter(eng::Collider& other) override;
    void AfterCut();
};

class Day3_initializer : public eng::Component {
public:
    eng::Ref<eng::Object> DummyVan;
    eng::Ref<eng::Object> D3Collider;  // the goal of the route's first leg
    eng::Ref<eng::Object> Fader;
    eng::Ref<eng::Object> Particle;
    eng::RefList<eng::Object> PlayerItems;
    eng::RefList<eng::Object> CarItems;
    eng::Ref<GameManager> GM;

    void onTriggerEnter(eng::Collider& other) override;
    void AfterCut();
};
