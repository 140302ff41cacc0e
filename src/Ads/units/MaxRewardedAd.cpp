#include "Ads/units/MaxRewardedAd.h"

#include "Ads/EventSystem/AdEvents.h"
#include "Ads/EventSystem/EventManager.h"
#include "Ads/units/ImpressionReports.h"

void MaxRewardedAd::displayed(const services::AdInfo&) { units::reportDisplayed(world()); }

// The reward's label and amount are not used: what the player earns is the caller's delegate.
void MaxRewardedAd::rewardReceived() { EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent); }
