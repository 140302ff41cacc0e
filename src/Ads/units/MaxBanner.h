// Network B's banner, initialised by the manager; it shows itself once loaded when selfShowOnLoad is on.
#pragma once

#include <string>

#include "Ads/units/MaxViewAd.h"

// Adapts the shared view unit to a banner: kRules and kHandlers go to the MaxViewAd constructor,
// and two overrides supply the position and the show-on-load choice. Loaded, failed and revenue
// events pass to inherited steps, while clicks, expansion and collapse do nothing.
class MaxBanner : public MaxViewAd {
public:
    // Filled by position, so the values must keep the order of the fields in Rules.
    static constexpr Rules kRules{AdType::Banner,
                                  services::AdFormat::Banner,
                                  "{0} {1} {2} ID's List Is Empty Or Ad Is Disabled",
                                  "Trying to load banner ad: ",
                                  "Banner ad loaded successfully: ",
                                  {},
                                  {}};

    MaxViewPosition bannerPosition = MaxViewPosition::BottomCenter;
    // Show as soon as loaded.
    bool selfShowOnLoad = true;

    MaxBanner() : MaxViewAd(kRules, kHandlers) {}

    void OnBannerAdLoadedEvent(const std::string& adUnitId, const services::AdInfo&) { onLoaded(adUnitId); }
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo) {
        onLoadFailed(adUnitId, errorInfo);
    }
    void OnBannerAdClickedEvent(const std::string&, const services::AdInfo&) {}
    void OnBannerAdRevenuePaidEvent(const std::string&, const services::AdInfo& adInfo) { onRevenuePaid(adInfo); }
    void OnBannerAdExpandedEvent(const std::string&, const services::AdInfo&) {}
    void OnBannerAdCollapsedEvent(const std::string&, const services::AdInfo&) {}

protected:
    // Reads the field at each call, so a position changed later is what the next call returns.
    MaxViewPosition viewPosition() const override { return bannerPosition; }
    bool showsOnLoad() const override { return selfShowOnLoad; }

private:
    // The order is loaded, load failed, clicked, revenue paid, expanded, collapsed. All but load
    // failed share one signature, so the types do not tell them apart if two are swapped.
    static inline const Handlers kHandlers{
        handler(&MaxBanner::OnBannerAdLoadedEvent),   handler(&MaxBanner::OnBannerAdLoadFailedEvent),
        handler(&MaxBanner::OnBannerAdClickedEvent),  handler(&MaxBanner::OnBannerAdRevenuePaidEvent),
        handler(&MaxBanner::OnBannerAdExpandedEvent), handler(&MaxBanner::OnBannerAdCollapsedEvent),
    };
};
