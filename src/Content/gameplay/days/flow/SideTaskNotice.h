// The note that stands in a side job's offer while side jobs are not on the radio yet: a small card at the top that
// leaves the controls free. Shown, it turns the offer's self-acceptance down, since a taken side job would put the
// player out of his car with nothing to do; tapped, or after a few seconds, it goes, the cycle moves on to the next
// mission and the offers re-arm.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class VehiclePicker;

namespace game::gameplay::flow {

struct SideTaskNotice : eng::Component {
    eng::Ref<VehiclePicker> picker;
    void onEnable() override;
    void CarryOn();

private:
    bool pending_ = false;  // shown and not yet carried on: the timed call after a tap finds it false
};

}  // namespace game::gameplay::flow
