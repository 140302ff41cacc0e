// The timed villain: it leaves by itself 70 s after its start and counts as brought down. One destroyed before then
// takes the pending departure with it and reports nothing.
// Scene data: nothing; `VP` is the first live vehicle picker at start.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class VehiclePicker;

class VillianDethrone : public eng::Component {
public:
    eng::Ref<VehiclePicker> VP;

    void start() override;
    void DisableVillian();
};
