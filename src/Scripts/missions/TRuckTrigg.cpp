/*
 * Splits the loss in two: `onTriggerEnter` shows the dialogue and schedules `LateResponse`, which
 * hides it before it reports the failure.
 */
#include "Scripts/missions/TRuckTrigg.h"

#include <chrono>

#include "Engine/physics/Collider.h"
#include "Scripts/missions/GameManager.h"

using namespace std::chrono_literals;

void TRuckTrigg::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag("FailCollider")) return;
    DAig->setActive(true);
    after(3s, &TRuckTrigg::LateResponse);
}

void TRuckTrigg::LateResponse() {
    DAig->setActive(false);
    GM->Mission_Failed();
    RCC->setActive(false);
}
