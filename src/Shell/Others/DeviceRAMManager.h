// The device tier: at start it compares the installed memory with the remote threshold targetRam. A device at or below
// it is marked low-end in ifLowEnd for good, with the lowest graphics quality and 30 frames a second; the ad layer
// and the rewarded-video callers then take their low-end paths.
// Scene data: put it in a start-up scene; nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class DeviceRAMManager : public eng::Component {
public:
    static constexpr int kTargetRamDefault = 2500;  // MB

    void onEnable() override;
    void start() override;

    void ApplySettingsByRAM(int ramMB);
    void LowEndDevice();
    void MidEndDevice();
};
