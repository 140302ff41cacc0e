/*
 * A press runs the manager's waterfall at once, without the loading overlay.
 */
#include "Ads/Managers/InterstitialButton.h"

#include "Ads/Managers/HybridAdManager.h"

void InterstitialButton::OnButtonPress() { HybridAdManager::Instance(world()).ShowInterstitial(); }
