// The checkpost zones of days 1 and 4: the player's arrival brings the first car to the post, and the zone's object
// named in the scene goes off so that a second arrival cannot bring car 1 again.
// Scene data: `GM`, and the object that goes off (`TjisObject` on day 1, `Checker` on day 4); each sits on a trigger.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class GameManager;

class Day1_Checker : public eng::Component {
public:
    eng::Ref<GameManager> GM;
    eng::Ref<eng::Object> TjisObject;

    void onTriggerEnter(eng::Collider& other) override;
    void Start_Checking();
};

class Day4_Checker : public eng::Component {
public:
    eng::Ref<GameManager> GM;
    eng::Ref<eng::Object> Checker;

    void onTriggerEnter(eng::Collider& other) override;
    void Start_Checking();
};
