// The walking offer: a roadside villain brought down while the player is on foot earns the kill panel and 50 coins,
// and 60 s later the mission at the cycle's current slot is offered on foot, with the radio offer's rules. The re-arm
// after a declined zone, an aborted task or a released warning call leads to the next offer on foot or at the wheel.
#include <chrono>

#include "Ads/Managers/PlacementRule.h"
#include "Scripts/missions/MissionCycle.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/MonsterRayCastChecker.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kKillPanelDelay = 2s;
constexpr auto kKillRewardDelay = 3.1s;
constexpr int kKillReward = 50;
constexpr auto kWalkingCountdown = 60s;
constexpr auto kWalkingLatch = 29s;
constexpr auto kSelfAcceptance = 13s;
constexpr auto kRearmDelay = 40s;

void showAll(eng::RefList<eng::Object>& objects, bool on) {
    for (auto& o : objects) o->setActive(on);
}

// The arming runs on the scanner itself, so that it lives and dies with the scanner's object.
void rearmScanner(VehiclePicker& vp) {
    if (vp.PlayerWalking) vp.MC->run(vp.MC->LateStartSpawningsforWalk());
}

}  // namespace

// While the latch is down the report earns nothing: one fallen group pays once.
void VehiclePicker::CheckForRadioMissionWalking() {
    if (!PlayerWalking || !isAvailable) return;
    after(kKillPanelDelay, &VehiclePicker::Late_MonsterPanel);
    startWalkingCountdown();
}

// The panel hides itself.
void VehiclePicker::Late_MonsterPanel() {
    MonsterKillPanel->setActive(true);
    after(kKillRewardDelay, &VehiclePicker::LateCoinAdd);
}

void VehiclePicker::LateCoinAdd() {
    settings().set(keys::Coins, settings().get(keys::Coins) + kKillReward);
    showCoins();
}

void VehiclePicker::startWalkingCountdown() {
    run(JobOpen_Walking());
    isAvailable = false;
    after(kWalkingLatch, &VehiclePicker::AgainSettle);
}

void VehiclePicker::AgainSettle() { isAvailable = true; }

// A slot that names no mission shows nothing, as on the radio.
eng::Sequence VehiclePicker::JobOpen_Walking() {
    eng::Settings& s = settings();
    CIncomingMission = s.get(keys::IncomingMission);
    co_await kWalkingCountdown;
    if (!PlayerWalking || s.get(keys::Ambiguity) != 0 || !missionAtSlot(CIncomingMission)) co_return;
    s.set(keys::AbortedX, 0);
    showAll(PunchScreen_Walk, false);
    PunchScreen_Walk[size_t(CIncomingMission)]->setActive(true);
    run(MissionSpotChecker_Walking());
}

// Unlike the radio's, this acceptance leaves AbortedX as the take found it.
eng::Sequence VehiclePicker::MissionSpotChecker_Walking() {
    co_await kSelfAcceptance;
    if (!acceptsItself()) co_return;
    DontEnter = true;
    TakeMission_Walking();
}

void VehiclePicker::TakeMission_Walking() { takeOffer(PunchScreen_Walk, &VehiclePicker::TakeMission_LateWalking); }

void VehiclePicker::TakeMission_LateWalking() {
    leaveForJob();
    run(JobSetter_For_RadioWalk());
    FindPacks();
}

void VehiclePicker::AbortMission_Walking() {
    if (payForDecline(PunchScreen_Walk, NE_WalkingAbort)) {
        dropOffer(PunchScreen_Walk);
        rearmScanner(*this);
        showCoins();
    }
    advanceCycle(CIncomingMission);
    PlacementRule(settings(), keys::interPlacement_MissionCall);
}

void VehiclePicker::WatchVideo_AbortWalking() {
    dropOffer(PunchScreen_Walk);
    rearmScanner(*this);
    PlacementRule(settings(), keys::interPlacement_Others);
}

void VehiclePicker::CheckforWhichMission() { run(LateCheckMissions()); }

// At the wheel the radio countdown starts only if he came to this vehicle from foot.
eng::Sequence VehiclePicker::LateCheckMissions() {
    co_await kRearmDelay;
    const bool walking = PlayerWalking;
    settings().set(keys::INMISSION, 0);
    settings().set(keys::Ambiguity, 0);
    if (walking)
        WalkMissionAfterCall();
    else
        CheckForRadioMission();
}

// No kill panel and no reward here: only the countdown.
void VehiclePicker::WalkMissionAfterCall() {
    if (!PlayerWalking || !isAvailable) return;
    showCoins();
    startWalkingCountdown();
}
