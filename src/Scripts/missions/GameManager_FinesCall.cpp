// The warning call after a complaint in the fine task: the phone rings, the player is taken off the street for the
// call, and when it ends (or is skipped) he is back on foot with the panel that lets him carry on, restart or leave.
#include <chrono>

#include "Engine/core/PerRun.h"
#include "Engine/ui/Canvas.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kRingFor = 3s;
constexpr auto kCallLength = 37s;

// Numbers the calls, so that the wait of an earlier call, skipped or not, never ends a later one.
eng::PerRun<unsigned> callsStarted{0};

void showPlayer(GameManager& gm, bool on) {
    for (const auto& o : gm.MainCharacter) o->setActive(on);
    gm.MI->setEnabled(on);
}

void endCall(GameManager& gm) {
    gm.IGABCut_BT->setActive(false);
    gm.IG_Calling->setActive(false);
    showPlayer(gm, true);
    gm.PlayerCanvas->setEnabled(true);
    gm.PlayerCanvas2->setEnabled(false);
    gm.settings().set(keys::INMISSION, 0);
    gm.settings().set(keys::Ambiguity, 0);
    gm.TCChallan->setActive(true);
}

eng::Sequence AfterMatch_CallingIG(GameManager& gm, unsigned call) {
    co_await kRingFor;
    showPlayer(gm, false);
    gm.PlayerCanvas->setEnabled(false);
    gm.PlayerCanvas2->setEnabled(false);
    gm.IG_Calling->setActive(true);
    gm.IGABCut_BT->setActive(true);
    co_await kCallLength;
    if (gm.settings().get(keys::T4IGAbort) != 0 || call != *callsStarted) co_return;
    endCall(gm);
}

}  // namespace

void GameManager::Call_IG() {
    eng::Settings& s = settings();
    s.set(keys::INMISSION, 1);
    s.set(keys::Ambiguity, 1);
    s.set(keys::T4IGAbort, 0);
    run(AfterMatch_CallingIG(*this, ++*callsStarted));
}

void GameManager::CallIG_AbortCut() {
    settings().set(keys::T4IGAbort, 1);
    endCall(*this);
}
