// What the player's misconduct costs him: each civilian his powers bring down is counted, the fifth brings a warning
// call from the inspector general, and the seventh (or a second complaint in the fine task) his arrest. The arrest
// ends on the bribe panel, whose choices are in GameManager_Bribes.cpp.
#include <chrono>
#include <string>

#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

// The counter is only raised up to here; the value it then holds is the arrest's.
constexpr int kLastCountedKill = 7;
// The fifth kill: the counter skips the next value and the warning pop-up opens.
constexpr int kWarningCount = 5;
constexpr int kWarnedCount = 6;
constexpr int kArrestCount = 8;

constexpr auto kCallLength = 37s;
// The arrest's steps, from its start.
constexpr auto kArrestCutStart = 5s;
constexpr auto kArrestCutEnd = 34s;
constexpr auto kBribePanelAt = 38.3s;

void setBusy(eng::Settings& s, int on) {
    s.set(keys::INMISSION, on);
    s.set(keys::Ambiguity, on);
}

void showAll(const eng::RefList<eng::Object>& objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}

// The on-foot avatar, its map mark and both HUD canvases away while a call or an arrest has the screen.
void hidePlayer(GameManager& gm) {
    showAll(gm.MainCharacter, false);
    gm.MI->setEnabled(false);
    gm.PlayerCanvas->setEnabled(false);
    gm.PlayerCanvas2->setEnabled(false);
}

void showDeadCount(GameManager& gm, int count) { gm.DeadCivils->text = std::to_string(count); }

eng::Sequence PoliceManArrest(GameManager& gm) {
    eng::Settings& s = gm.settings();
    gm.CashBar->setActive(false);
    setBusy(s, 1);
    gm.Car->setActive(false);
    gm.Daynight_BT->setActive(false);
    co_await kArrestCutStart;

    for (const auto& o : {gm.VSpawn, gm.DeadCounter, gm.TrafficParent, gm.PauseBt, gm.CarController})
        o->setActive(false);
    gm.BG_Sound->stop();
    gm.MainPlayer->setActive(false);
    gm.PoliceArrest->setActive(true);
    showAll(gm.Garage_Data, false);
    co_await (kArrestCutEnd - kArrestCutStart);

    gm.PoliceArrest->setActive(false);
    gm.GameUI->setActive(false);
    gm.BribeCut->setActive(true);
    co_await (kBribePanelAt - kArrestCutEnd);

    gm.BribeDirector->pause();
    gm.BribeCanvas->setActive(true);
    gm.BribePanel->setActive(true);
}

// Every further kill at the arrest count, and a second complaint after kills, would start the arrest again and bring
// the bribe panel back after the player had chosen: one arrest a visit, and the latch dies with the visit.
void startArrest(GameManager& gm) {
    if (gm.Arrested) return;
    gm.Arrested = true;
    // The arrest ends whatever task was on: its abort would walk the officer out of the arrest into free roam.
    gm.AbortTask->setActive(false);
    gm.run(PoliceManArrest(gm));
}

eng::Sequence Late_CallingIG(GameManager& gm) {
    co_await kCallLength;
    gm.IG_Calling->setActive(false);
    showAll(gm.MainCharacter, true);
    gm.MI->setEnabled(true);
    gm.PlayerCanvas->setEnabled(true);
    gm.PlayerCanvas2->setEnabled(true);
    gm.GameUI->setActive(true);
    gm.CivilTCPanel->setActive(true);
}

}  // namespace

void GameManager::CallforArrest() {
    setBusy(settings(), 1);
    hidePlayer(*this);
    startArrest(*this);
}

void GameManager::CivillianGotShot() {
    eng::Settings& s = settings();
    if (s.get(keys::CivilliansDied) <= kLastCountedKill) {
        s.set(keys::CivilliansDied, s.get(keys::CivilliansDied) + 1);
        showDeadCount(*this, s.get(keys::CivilliansDied));
    }
    switch (s.get(keys::CivilliansDied)) {
        case kWarningCount:
            s.set(keys::CivilliansDied, kWarnedCount);
            showDeadCount(*this, kWarnedCount);
            IGCall_NullMission();
            break;
        case kArrestCount:
            startArrest(*this);
            break;
        default:
            break;
    }
}

void GameManager::IGCall_NullMission() {
    setBusy(settings(), 1);
    IGCall_Pop->setActive(true);
    GameUI->setActive(false);
    PlayerCanvas->setEnabled(false);
    PlayerCanvas2->setEnabled(false);
}

void GameManager::PickIG_Call() {
    IGCall_Pop->setActive(false);
    run(Late_CallingIG(*this));
    showAll(MainCharacter, false);
    MI->setEnabled(false);
    IG_Calling->setActive(true);
}

void GameManager::CivilTCReset() {
    setBusy(settings(), 0);
    VP->CheckforWhichMission();
}

// A button of the scene that calls nobody.
void GameManager::Call_IGWithoutMission() {}
