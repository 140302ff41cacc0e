// The on-foot combat buttons: with a gun in hand the shoot and reload buttons stand in for the punch, with a melee
// weapon the melee button does. Animation events and buttons of the scene call the four switches.
// Scene data: the four buttons' objects.
#pragma once

#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class CombatButtons_Container : public eng::Component {
public:
    // Set at start and never cleared: test it before use once its scene is gone.
    static inline eng::PerRun<eng::Ref<CombatButtons_Container>> instance;

    eng::Ref<eng::Object> ShootButton;
    eng::Ref<eng::Object> ReloadButton;
    eng::Ref<eng::Object> MeeleButton;
    eng::Ref<eng::Object> PunchButton;

    void start() override;

    void ShootBT_On();
    void ShootBT_Off();
    void MeeleBT_On();
    void MeeleBT_Off();
};
