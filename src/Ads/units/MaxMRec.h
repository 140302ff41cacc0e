// Network B's medium rectangle, initialised by the manager; it never shows itself.
#pragma once

#include <string>

#include "Ads/units/MaxViewAd.h"

class MaxMRec : public MaxViewAd {
public:
    // The format also picks the event set: MRec makes the base class subscribe to the network's
    // mrec events instead of the banner ones.
    static constexpr Rules kRules{AdType::MREC,
                                  services::AdFormat::MRec,
                                  "{0} {1} {2} ID's List Is Empty",
                                  "Trying to load MRec ad: ",
                                  "MREC ad loaded successfully: ",
                                  "Hiding {0} {1} {2} ad.",
                                  "Destroying {0} {1} {2} ad."};

    // Read at each load, when the view is created, so a change made later counts only from the
    // next load. TopCenter has index 1, which the base class maps to the services' Top.
    MaxViewPosition adViewPosition = MaxViewPosition::TopCenter;

    MaxMRec() : MaxViewAd(kRules, kHandlers) {}

    void OnMrecAdLoadedEvent(const std::string& adUnitId, const services::AdInfo&) { onLoaded(adUnitId); }
    void OnMrecAdLoadFailedEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo) {
        onLoadFailed(adUnitId, errorInfo);
    }
    void OnMrecAdClickedEvent(const std::string&, const services::AdInfo&) {}
    void OnMrecAdRevenuePaidEvent(const std::string&, const services::AdInfo& adInfo) { onRevenuePaid(adInfo); }
    void OnMrecAdExpandedEvent(const std::string&, const services::AdInfo&) {}
    void OnMrecAdCollapsedEvent(const std::string&, const services::AdInfo&) {}

protected:
    MaxViewPosition viewPosition() const override { return adViewPosition; }

private:
    // The order is that of Handlers in the base class. All entries but loadFailed have the same
    // signature, so the compiler would not notice two of them swapped.
    static inline const Handlers kHandlers{
        handler(&MaxMRec::OnMrecAdLoadedEvent),   handler(&MaxMRec::OnMrecAdLoadFailedEvent),
        handler(&MaxMRec::OnMrecAdClickedEvent),  handler(&MaxMRec::OnMrecAdRevenuePaidEvent),
        handler(&MaxMRec::OnMrecAdExpandedEvent), handler(&MaxMRec::OnMrecAdCollapsedEvent),
    };
};
