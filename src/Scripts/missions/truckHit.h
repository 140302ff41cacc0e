// The chase car's bumper on days 2 and 3. On day 2, touching the fleeing truck catches it: the catch cut scene plays
// and the day is won 8 s later, or at once with its skip button. On day 3, the end of the route's first leg plays the
// cut scene between the legs and opens the second 22 s later, or at its skip; the route's goal wins the day.
// One latch serves both ends of a cut scene, the timed call and the skip, so whichever comes first acts and the other
// finds nothing to do; once either has acted, the other does nothing for the rest of the visit.
// Scene data: every reference below; it sits on the chase car's trigger.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Canvas;
}  // namespace eng

class GameManager;

class truckHit : public eng::Component {
public:
    eng::Ref<eng::Object> RCC;  // the chase car and what rides with it; away during the cut scenes
    eng::Ref<eng::Object> Catch_Cut;
    eng::Ref<eng::Object> D3Cut;
    eng::Ref<eng::Object> D3FinalCol;
    eng::Ref<eng::Object> Route1;
    eng::Ref<eng::Object> Route2;
    eng::Ref<GameManager> GM;
    eng::Ref<eng::Canvas> PlayerCanvas;
    eng::Ref<eng::Canvas> PlayerCanvas2;
    eng::Ref<eng::Object> Skip_M2EndBT;
    eng::Ref<eng::Object> Skip_M3EndBT;
    eng::Ref<eng::Object> Daynight;
    eng::Ref<eng::Object> Abort;
    eng::Ref<eng::Object> Pause;
    eng::Ref<eng::Object> Cash;
    bool SkippedUSed = false;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
    void LateAfter();
    void LateD3();

private:
    void hideHud();
};
