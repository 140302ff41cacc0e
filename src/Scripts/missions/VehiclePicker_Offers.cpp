// The radio offer: 40 s after the player takes a vehicle from foot, the mission at the cycle's current slot is
// offered on the radio. He takes it, declines it for 20 coins, or lets it take itself 13 s later. A taken offer fades
// into its job setter, which starts the mission and moves the cycle on. The job setter is shared with the walking
// offer.
#include <chrono>
#include <string>

#include "Ads/Managers/PlacementRule.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/MissionCycle.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kRadioCountdown = 40s;
constexpr auto kSelfAcceptance = 13s;
constexpr auto kTakeFade = 1.5s;
constexpr auto kJobPanelTime = 4s;
constexpr auto kEntryLatch = 10s;
constexpr int kDeclineFee = 20;

void showAll(eng::RefList<eng::Object>& objects, bool on) {
    for (auto& o : objects) o->setActive(on);
}

}  // namespace

void VehiclePicker::CheckForRadioMission() {
    if (StateChange) run(JobOpen());
}

// A slot that names no mission shows nothing: there is no screen for it, and taking it would start nothing.
eng::Sequence VehiclePicker::JobOpen() {
    eng::Settings& s = settings();
    CIncomingMission = s.get(keys::IncomingMission);
    co_await kRadioCountdown;
    if (PlayerWalking || s.get(keys::Ambiguity) != 0 || !missionAtSlot(CIncomingMission)) co_return;
    s.set(keys::AbortedX, 0);
    showAll(PunchScreen, false);
    PunchScreen[size_t(CIncomingMission)]->setActive(true);
    after(kSelfAcceptance, &VehiclePicker::MissionSpotChecker);
    showAll(AllMissions, false);
}

bool VehiclePicker::acceptsItself() const {
    const eng::Settings& s = settings();
    return !DontEnter && s.get(keys::INMISSION) == 0 && s.get(keys::AbortedX) == 0 &&
           missionAtSlot(CIncomingMission).has_value();
}

void VehiclePicker::MissionSpotChecker() {
    if (!acceptsItself()) return;
    DontEnter = true;
    TakeMission();
    settings().set(keys::AbortedX, 1);
}

void VehiclePicker::TakeMission() { takeOffer(PunchScreen, &VehiclePicker::TakeMission_Late); }

void VehiclePicker::takeOffer(eng::RefList<eng::Object>& screens, void (VehiclePicker::*late)()) {
    if (!missionAtSlot(CIncomingMission)) return;
    PlayerCanvas2->setEnabled(false);
    screens[size_t(CIncomingMission)]->setActive(false);
    FadePanel->setActive(true);
    after(kTakeFade, late);
    settings().set(keys::Ambiguity, 1);
    settings().set(keys::INMISSION, 1);
}

void VehiclePicker::TakeMission_Late() {
    leaveForJob();
    run(JobSetter_For_Radio());
    FindPacks();
}

void VehiclePicker::leaveForJob() {
    FadePanel->setActive(false);
    CarController->setActive(false);
    for (auto& c : RCC_Cars) c->setActive(false);
}

eng::Sequence VehiclePicker::JobSetter_For_Radio() { return offeredJob(true); }

eng::Sequence VehiclePicker::JobSetter_For_RadioWalk() { return offeredJob(false); }

// The slot is the one offered, kept through the job panel's wait whatever another countdown loads meanwhile. A day
// writes its own slot on starting; the step on from it follows and stands.
eng::Sequence VehiclePicker::offeredJob(bool radio) {
    const int slot = CIncomingMission;
    DisableNoise();
    if (const auto mission = missionAtSlot(slot)) {
        if (mission->kind == CycleMission::Kind::Task) {
            GM->TaskSelector(mission->number);
        } else {
            showJobPanel(mission->number, slot);
            co_await kJobPanelTime;
            startDay(slot);
        }
    }
    advanceCycle(slot);
    if (radio) settings().set(keys::Ambiguity, 1);
    after(kEntryLatch, &VehiclePicker::EnteryAllow);
}

void VehiclePicker::showJobPanel(int day, int panel) {
    settings().set(keys::CDay, day);
    showAll(JobPanel, false);
    JobPanel[size_t(panel)]->setActive(true);
}

void VehiclePicker::startDay(int panel) {
    JobPanel[size_t(panel)]->setActive(false);
    GM->Day_Selector();
}

void VehiclePicker::EnteryAllow() { DontEnter = false; }

void VehiclePicker::DisableNoise() {
    for (auto& source : GamePlayMisc) source->setEnabled(false);
}

// Too poor, the countdowns and the busy flags stand: the panel's free decline is the way on.
void VehiclePicker::AbortMission() {
    if (payForDecline(PunchScreen, NE_CarAbort)) {
        dropOffer(PunchScreen);
        if (!PlayerWalking) run(JobOpen());
        showAll(AllMissions, true);
        showCoins();
    }
    advanceCycle(CIncomingMission);
    PlacementRule(settings(), keys::interPlacement_MissionCall);
}

// Free, and the cycle stays: the same mission comes on the radio again.
void VehiclePicker::WatchVideo_Abort() {
    dropOffer(PunchScreen);
    if (!PlayerWalking) run(JobOpen());
    showAll(AllMissions, true);
    PlacementRule(settings(), keys::interPlacement_Others);
}

bool VehiclePicker::payForDecline(eng::RefList<eng::Object>& screens, const eng::Ref<eng::Object>& notEnoughCoins) {
    eng::Settings& s = settings();
    const int coins = s.get(keys::Coins);
    if (coins < kDeclineFee) {
        s.set(keys::AbortedX, 1);
        showAll(screens, false);
        notEnoughCoins->setActive(true);
        return false;
    }
    s.set(keys::Coins, coins - kDeclineFee);
    return true;
}

void VehiclePicker::dropOffer(eng::RefList<eng::Object>& screens) {
    eng::Settings& s = settings();
    s.set(keys::AbortedX, 1);
    s.set(keys::INMISSION, 0);
    s.set(keys::Ambiguity, 0);
    showAll(screens, false);
}

void VehiclePicker::advanceCycle(int slot) {
    CIncomingMission = nextSlot(slot);
    settings().set(keys::IncomingMission, CIncomingMission);
}

void VehiclePicker::showCoins() { Cash->text = std::to_string(settings().get(keys::Coins)); }
