// Network A's interstitial on its own: the last step of the manager's interstitial waterfall and the only source of
// placement value 1. It holds at most one loaded ad and walks its two identifiers when a load fails.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Services/AdNetworkA.h"

class Admob_Intersitial : public eng::Component {
public:
    // The live unit, set by the start hook and never cleared.
    static inline eng::PerRun<eng::Ref<Admob_Intersitial>> Instance;
    // Index into Intersitial_IDS of the next load.
    static inline eng::PerRun<int> PriorityIntersitial{0};

    std::shared_ptr<services::InterstitialAd> _interstitialAd;
    // Both entries become the network's test identifier.
    bool TestAds = false;
    float nextAdLoadDelay = 0.1f;
    // Two entries; the start hook writes them from the configuration.
    std::vector<std::string> Intersitial_IDS;

    void start() override;
    // The set-up check: writes the two entries that the next start will use.
    void OnValidate();

    void LoadInterstitialAd();
    // Shows the loaded ad, or starts a load when there is none; the caller never learns which.
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void RegisterEventHandlers(services::InterstitialAd& ad);

private:
    void onLoaded(std::shared_ptr<services::InterstitialAd> ad, const std::optional<services::AdError>& error);
    void onClosed();
};
