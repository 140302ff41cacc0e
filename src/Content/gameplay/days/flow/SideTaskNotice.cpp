#include "Content/gameplay/days/flow/SideTaskNotice.h"

#include <chrono>

#include "Scripts/missions/MissionCycle.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace game::gameplay::flow {

namespace {

constexpr auto kShownFor = 7s;

}  // namespace

// The offer has just set AbortedX to 0 and scheduled its self-acceptance, which reads it.
void SideTaskNotice::onEnable() {
    settings().set(keys::AbortedX, 1);
    pending_ = true;
    after(kShownFor, &SideTaskNotice::CarryOn);
}

void SideTaskNotice::CarryOn() {
    if (!pending_) return;
    pending_ = false;
    object().setActive(false);
    VehiclePicker& vp = *picker;
    vp.CIncomingMission = nextSlot(vp.CIncomingMission);
    settings().set(keys::IncomingMission, vp.CIncomingMission);
    for (auto& o : vp.AllMissions) o->setActive(true);
    vp.CheckforWhichMission();
}

}  // namespace game::gameplay::flow
