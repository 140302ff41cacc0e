// Day and night, the sirens, and the small switches of the HUD.
#include <string>

#include "Ads/Managers/PlacementRule.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

// ClickWeather starts at 0 in every visit, so the first press shows the day sky even after the intro's night.
void GameManager::DayNight() {
    if (ClickWeather == 1) {
        setSky(night);
        ClickWeather = 0;
    } else if (ClickWeather == 0) {
        setSky(Day);
        ClickWeather = 1;
    }
    PlacementRule(settings(), keys::interPlacement_DayNight);
}

void GameManager::setSky(const eng::MaterialPtr& sky) {
    world().system<eng::GraphicsSystem>().renderSettings.skybox = sky;
}

void GameManager::Sirens_On() {
    for (const auto& siren : Police_Sirens) siren->setActive(true);
    for (const auto& dummy : DummySirens) dummy->setActive(false);
}

void GameManager::Sirens_Off() {
    for (const auto& siren : Police_Sirens) siren->setActive(false);
    for (const auto& dummy : DummySirens) dummy->setActive(true);
}

void GameManager::UpdateCash() { Cash->text = std::to_string(settings().get(keys::Coins)); }

void GameManager::BigMap_Enable() {
    BigMap->setActive(true);
    BigMapLocator->setActive(true);
}

void GameManager::BigMap_Disable() {
    BigMap->setActive(false);
    BigMapLocator->setActive(false);
}

void GameManager::Disable_Playercanva() { PlayerCanvas2->setEnabled(false); }
