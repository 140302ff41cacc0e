// The gangster scene by the roadside: four civilians chat, a gunman turns up, threatens them and shoots the first;
// the fourth runs off. When the gunman falls the others cheer, the fall is reported to the walking offer, and the
// scene goes 12 s later. A gunman taken away by a power before the shot leaves the timeline running without him.
// Scene data: every field but `VP`, which is the first live vehicle picker at start.
#pragma once

#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"
#include "Scripts/powers/RoadsideScene.h"

class VehiclePicker;

class CivilBubbleController : public RoadsideScene {
public:
    eng::Ref<eng::Animator> Villian;
    eng::Ref<eng::Animator> C1, C2, C3, C4;
    eng::Ref<eng::Object> DummyVillian;
    eng::Ref<eng::Object> C4Object;
    eng::Ref<eng::Object> Detector;
    eng::Ref<eng::Object> C1Object;
    eng::Ref<VehiclePicker> VP;

    void start() override;
    // The villain has fallen; every call cheers and reports again.
    void MainVillian_Death();

private:
    eng::Sequence attack();
};
