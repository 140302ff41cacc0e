// Ad network B: a success flag at initialisation; interstitial, rewarded and app-open ads loaded, asked about and
// shown by ad-unit identifier; banner and medium-rectangle views created, shown, hidden and destroyed by identifier;
// and global per-format events that carry the identifier and an ad-info record. A load or a show made before the
// network has started fails with an error event. Every event comes on a later frame, on the main thread. The local
// network (local/LocalNetworkB.h) is the default; a real one goes behind this.
// Called by: HybridAdManager (start), MaxInterstitialHi/Lo, MaxRewardedHi/Lo, MaxAppOpenHi/Lo, MaxBanner, MaxMRec,
// and the daily-reward screen's debug button (the test screen).
#pragma once

#include <string>

#include "Services/AdTypes.h"
#include "Services/Event.h"

namespace services {

// Network B's record of an ad: who filled it and what it earned.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;  // US dollars
};

struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

class AdNetworkB {
public:
    virtual ~AdNetworkB() = default;

    // Starts the network; `initialized` reports the outcome once.
    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;
    Event<bool> initialized;

    // Full-screen formats: Interstitial, Rewarded, AppOpen. Another format is refused with an error event.
    virtual void load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool isReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void show(AdFormat format, const std::string& adUnitId, const std::string& placement = {},
                      const std::string& customData = {}) = 0;

    // Views: Banner, MRec. Creating one loads it; it stays off screen until shown.
    virtual void createView(AdFormat format, const std::string& adUnitId, AdPosition position) = 0;
    virtual void showView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void hideView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void destroyView(AdFormat format, const std::string& adUnitId) = 0;

    // The network's own screen for checking its set-up.
    virtual void showTestScreen() = 0;

    struct FullScreenEvents {
        Event<const std::string&, const AdInfo&> loaded;
        Event<const std::string&, const ErrorInfo&> loadFailed;
        Event<const std::string&, const AdInfo&> displayed;
        Event<const std::string&, const ErrorInfo&, const AdInfo&> displayFailed;
        Event<const std::string&, const AdInfo&> clicked;
        Event<const std::string&, const AdInfo&> hidden;  // the ad has closed
        Event<const std::string&, const AdInfo&> revenuePaid;
    };
    struct RewardedEvents : FullScreenEvents {
        // Only for a video watched to its end.
        Event<const std::string&, const Reward&, const AdInfo&> receivedReward;
    };
    struct ViewEvents {
        Event<const std::string&, const AdInfo&> loaded;
        Event<const std::string&, const ErrorInfo&> loadFailed;
        Event<const std::string&, const AdInfo&> clicked;
        Event<const std::string&, const AdInfo&> revenuePaid;
        Event<const std::string&, const AdInfo&> expanded;
        Event<const std::string&, const AdInfo&> collapsed;
    };

    FullScreenEvents interstitial;
    RewardedEvents rewarded;
    FullScreenEvents appOpen;
    ViewEvents banner;
    ViewEvents mrec;
};

}  // namespace services
