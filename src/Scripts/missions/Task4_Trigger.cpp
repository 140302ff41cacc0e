/*
 * Finds the touched car by its tag in `kCars` and switches the button at the same index; entering
 * and leaving share `showButtonFor` and differ only in the flag.
 */
#include "Scripts/missions/Task4_Trigger.h"

#include <array>
#include <string_view>

#include "Engine/core/Settings.h"
#include "Engine/physics/Collider.h"
#include "Settings/Keys.h"

namespace {

struct ParkedCar {
    std::string_view tag;
    eng::IntKey done;
};

// The parked cars, in the order of `CarButtons`.
constexpr std::array<ParkedCar, 3> kCars{{
    {"ETron", keys::Etron_Done},
    {"Range", keys::Range_Done},
    {"Turismo", keys::Turismo_Done},
}};

}  // namespace

void Task4_Trigger::start() { setEnabled(false); }

void Task4_Trigger::onTriggerEnter(eng::Collider& other) { showButtonFor(other, true); }

void Task4_Trigger::onTriggerExit(eng::Collider& other) { showButtonFor(other, false); }

void Task4_Trigger::showButtonFor(const eng::Collider& other, bool on) {
    // A hook that arrives while the component is off must not move a button.
    if (!enabled()) return;
    for (size_t i = 0; i < kCars.size(); ++i)
        if (other.object().compareTag(kCars[i].tag)) {
            // With `Range_Done` at 1, neither entering nor leaving touches `CarButtons[1]`.
            if (settings().get(kCars[i].done) == 0) CarButtons[i]->setActive(on);
            return;
        }
}
