/*
 * Connects network B's rewarded events to the shared walk and to the game's event bus. Loading,
 * failures, closing and revenue go straight to the base class's steps, which test the identifier
 * themselves. The display and reward handlers have no such step behind them, so they test
 * ownership here before they report or raise anything.
 */
#include "Ads/units/MaxRewardedAd.h"

#include "Ads/EventSystem/AdEvents.h"
#include "Ads/EventSystem/EventManager.h"
#include "Ads/units/ImpressionReports.h"

// Read row by row, the entries follow the member order of Handlers. Unlike the interstitial table,
// this one fills the last slot, receivedReward.
const MaxRewardedAd::Handlers MaxRewardedAd::kHandlers{
    handler(&MaxRewardedAd::OnRewardedAdLoadedEvent),      handler(&MaxRewardedAd::OnRewardedAdLoadFailedEvent),
    handler(&MaxRewardedAd::OnRewardedAdDisplayedEvent),   handler(&MaxRewardedAd::OnRewardedAdFailedToDisplayEvent),
    handler(&MaxRewardedAd::OnRewardedAdClickedEvent),     handler(&MaxRewardedAd::OnRewardedAdHiddenEvent),
    handler(&MaxRewardedAd::OnRewardedAdRevenuePaidEvent), handler(&MaxRewardedAd::OnRewardedAdReceivedRewardEvent),
};

void MaxRewardedAd::OnRewardedAdLoadedEvent(const std::string& adUnitId, const services::AdInfo&) {
    onLoaded(adUnitId);
}

void MaxRewardedAd::OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo) {
    onLoadFailed(adUnitId, errorInfo);
}

void MaxRewardedAd::OnRewardedAdDisplayedEvent(const std::string& adUnitId, const services::AdInfo&) {
    if (owns(adUnitId)) units::reportDisplayed(world());
}

void MaxRewardedAd::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo,
                                                     const services::AdInfo&) {
    onDisplayFailed(adUnitId, errorInfo);
}

void MaxRewardedAd::OnRewardedAdClickedEvent(const std::string&, const services::AdInfo&) {}

void MaxRewardedAd::OnRewardedAdHiddenEvent(const std::string& adUnitId, const services::AdInfo&) {
    // The result is dropped because this family adds no step of its own after a close.
    onHidden(adUnitId);
}

// The reward's label and amount are not used: what the player earns is the caller's delegate.
void MaxRewardedAd::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const services::Reward&,
                                                    const services::AdInfo&) {
    // The bus event carries no identifier, so ownership has to be settled before it is raised;
    // otherwise another unit's reward could raise it too.
    if (owns(adUnitId)) EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
}

void MaxRewardedAd::OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const services::AdInfo& adInfo) {
    onRevenuePaid(adUnitId, adInfo);
}
