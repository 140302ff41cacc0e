// The phone's eleven mission buttons: each starts its mission at once, a day after its job panel, in an order of the
// phone's own. The cycle moves one step on from its current slot, whatever mission was picked.
#include <array>
#include <chrono>

#include "Engine/ui/Canvas.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/MissionCycle.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

struct PhoneButton {
    CycleMission mission;
    int jobPanel;  // the day's entry of `JobPanel`; -1 for a side task
};

using Kind = CycleMission::Kind;

// By button number.
constexpr std::array<PhoneButton, 11> kPhoneButtons{{
    {{Kind::Task, 1}, -1},
    {{Kind::Day, 1}, 1},
    {{Kind::Task, 2}, -1},
    {{Kind::Day, 5}, 3},
    {{Kind::Day, 2}, 2},
    {{Kind::Task, 4}, -1},
    {{Kind::Day, 4}, 6},
    {{Kind::Task, 3}, -1},
    {{Kind::Day, 3}, 7},
    {{Kind::Task, 5}, -1},
    {{Kind::Task, 6}, -1},
}};

constexpr auto kJobPanelTime = 4s;
constexpr auto kEntryLatch = 10s;

const PhoneButton* phoneButton(int number) {
    if (number < 0 || number >= int(kPhoneButtons.size())) return nullptr;
    return &kPhoneButtons[size_t(number)];
}

}  // namespace

// A number that no button carries leaves the phone and the HUD as they are: it would start nothing.
void VehiclePicker::SelectMission_Mobile(int Mno) {
    if (!phoneButton(Mno)) return;
    MissionNumber = Mno;
    run(SelectedMission_throughPhone());
}

// No fade of its own, and the vehicles stay: the mission start takes the player out.
eng::Sequence VehiclePicker::SelectedMission_throughPhone() {
    DisableNoise();
    PlayerCanvas2->setEnabled(false);
    const PhoneButton& button = *phoneButton(MissionNumber);
    if (button.mission.kind == Kind::Task) {
        GM->TaskSelector(button.mission.number);
    } else {
        showJobPanel(button.mission.number, button.jobPanel);
        CarController->setActive(false);
        co_await kJobPanelTime;
        startDay(button.jobPanel);
    }
    advanceCycle(CIncomingMission);
    settings().set(keys::Ambiguity, 1);
    after(kEntryLatch, &VehiclePicker::EnteryAllow);
}
