/*
 * Sorts the device into one of two tiers at start and applies that tier's graphics settings.
 * onEnable makes sure the flag exists, then start passes the memory size to ApplySettingsByRAM,
 * which picks the tier.
 */
#include "Shell/Others/DeviceRAMManager.h"

#include "Engine/core/App.h"
#include "Engine/core/Log.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

void DeviceRAMManager::onEnable() {
    if (!settings().has(keys::ifLowEnd)) settings().set(keys::ifLowEnd, 0);
}

void DeviceRAMManager::start() {
    const int ramMB = app().systemMemoryMB();
    eng::log::info("Device RAM: {} MB", ramMB);
    ApplySettingsByRAM(ramMB);
}

void DeviceRAMManager::ApplySettingsByRAM(int ramMB) {
    const int targetRam = services::hub(world()).remoteConfig().getInt("targetRam", kTargetRamDefault);
    eng::log::info("Target Ram : {} MB", targetRam);
    // Strictly greater: with the default of 2500, a device reporting 2500 MB is low-end and one
    // reporting 2501 MB is not.
    if (ramMB > targetRam)
        MidEndDevice();
    else
        LowEndDevice();
}

// Nothing sets ifLowEnd back to 0: a device once found low-end stays so on every later run.
void DeviceRAMManager::LowEndDevice() {
    eng::log::info("Low Device RAM: ");
    settings().set(keys::ifLowEnd, 1);
    app().setQualityLevel(0);
    app().setTargetFrameRate(30);
}

// Changes the quality level only; the frame rate and ifLowEnd stay as they were.
void DeviceRAMManager::MidEndDevice() {
    eng::log::info("Medium Device RAM: ");
    app().setQualityLevel(2);
}
