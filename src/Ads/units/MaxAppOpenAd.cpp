/*
 * Connects network B's app-open events to the shared full-screen steps: the base subscribes the
 * members listed in kHandlers, and those with work to do pass their arguments on to it.
 */
#include "Ads/units/MaxAppOpenAd.h"

// The slots are positional. The two null ones are the displayed and received-reward handlers,
// which the base tests before subscribing; it subscribes the other six without a test, so they
// must be set.
const MaxAppOpenAd::Handlers MaxAppOpenAd::kHandlers{
    handler(&MaxAppOpenAd::OnAppOpenAdLoadedEvent),
    handler(&MaxAppOpenAd::OnAppOpenAdLoadFailedEvent),
    nullptr,
    handler(&MaxAppOpenAd::OnAppOpenAdFailedToDisplayEvent),
    handler(&MaxAppOpenAd::OnAppOpenAdClickedEvent),
    handler(&MaxAppOpenAd::OnAppOpenAdHiddenEvent),
    handler(&MaxAppOpenAd::OnAppOpenAdRevenuePaidEvent),
    nullptr,
};

void MaxAppOpenAd::OnAppOpenAdLoadedEvent(const std::string& adUnitId, const services::AdInfo&) { onLoaded(adUnitId); }

void MaxAppOpenAd::OnAppOpenAdLoadFailedEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo) {
    onLoadFailed(adUnitId, errorInfo);
}

void MaxAppOpenAd::OnAppOpenAdFailedToDisplayEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo,
                                                   const services::AdInfo&) {
    onDisplayFailed(adUnitId, errorInfo);
}

// Empty, but still needed to fill a slot that the base subscribes untested.
void MaxAppOpenAd::OnAppOpenAdClickedEvent(const std::string&, const services::AdInfo&) {}

void MaxAppOpenAd::OnAppOpenAdHiddenEvent(const std::string& adUnitId, const services::AdInfo&) { onHidden(adUnitId); }

void MaxAppOpenAd::OnAppOpenAdRevenuePaidEvent(const std::string& adUnitId, const services::AdInfo& adInfo) {
    onRevenuePaid(adUnitId, adInfo);
}
