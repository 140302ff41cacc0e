/*
 * Hands the configured banner action to the ad manager when pressed.
 */
#include "Ads/Managers/BannerButton.h"

#include "Ads/Managers/HybridAdManager.h"

void BannerButton::OnButtonPress() { HybridAdManager::Instance(world()).HandleBanner(bannerFunctionToExecute); }
