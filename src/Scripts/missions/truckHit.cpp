/*
 * Sorts trigger contacts by tag: two of them put a cut scene in place of the chase car and set a
 * timer for its ending, and the third wins at once. Each ending tests `SkippedUSed` before it
 * acts, and `start` lowers that latch again.
 */
#include "Scripts/missions/truckHit.h"

#include <chrono>
#include <initializer_list>

#include "Engine/physics/Collider.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/missions/GameManager.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kCatchCut = 8s;
constexpr auto kMidRouteCut = 22s;

}  // namespace

void truckHit::start() { SkippedUSed = false; }

void truckHit::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.object();
    if (o.compareTag("EscapedTruck")) {
        PlayerCanvas->setEnabled(false);
        PlayerCanvas2->setEnabled(false);
        RCC->setActive(false);
        Catch_Cut->setActive(true);
        after(kCatchCut, &truckHit::LateAfter);
        Skip_M2EndBT->setActive(true);
        hideHud();
    } else if (o.compareTag("D3")) {
        D3Cut->setActive(true);
        RCC->setActive(false);
        after(kMidRouteCut, &truckHit::LateD3);
        // The touched trigger goes off as well, so the chase car cannot set off the scene again
        // once `LateD3` brings it back.
        o.setActive(false);
        Route1->setActive(false);
        Skip_M3EndBT->setActive(true);
        hideHud();
    } else if (o.compareTag("D3FinalC")) {
        // The latch is not consulted here: `LateD3` has left it raised, and a test would swallow
        // the win.
        GM->Mission_Success();
    }
}

void truckHit::hideHud() {
    for (const auto& o : {Daynight, Abort, Pause, Cash}) o->setActive(false);
}

void truckHit::LateAfter() {
    // The timer is not cancelled by a skip. After a skip at 3 s the call at 8 s still comes, and
    // returns here instead of winning twice.
    if (SkippedUSed) return;
    SkippedUSed = true;
    Skip_M2EndBT->setActive(false);
    Catch_Cut->setActive(false);
    GM->Mission_Success();
}

void truckHit::LateD3() {
    if (SkippedUSed) return;
    SkippedUSed = true;
    Skip_M3EndBT->setActive(false);
    D3Cut->setActive(false);
    D3FinalCol->setActive(true);
    RCC->setActive(true);
    Route2->setActive(true);
}
