// Network B's banner and medium rectangle. The manager initialises them and nothing in play drives them further; a
// load walks the identifiers and stops for good past the last one. Their events are global to the format and are
// not told apart by identifier. The two members differ only in the rules below.
#pragma once

#include <string_view>
#include <vector>

#include "Ads/units/AbstractAd.h"
#include "Services/AdNetworkB.h"
#include "Services/AdTypes.h"
#include "Services/Event.h"

class MaxViewAd : public AbstractAd {
public:
    struct Rules {
        AdType type;
        services::AdFormat format;
        std::string_view emptyList;
        std::string_view loading;  // followed by the identifier
        std::string_view loaded;   // followed by the identifier
        bool showsOnLoad;          // a banner may show itself once loaded; a medium rectangle never does
        std::string_view hiding;   // empty: hides without a line
        std::string_view destroying;
    };

    services::AdPosition position;
    // Show as soon as loaded (banner only).
    bool selfShowOnLoad = true;

    void InitializeAd() override;
    void LoadAd() override;
    void ShowAd() override;
    void HideAd() override;
    void DestroyAd() override;
    void UpdateScript() override;
    void onDestroy() override;

    void SubscribeToAdLoadEvents();
    void SubscribeToPersistentBannerEvents();
    void UnsubscribeFromAdLoadEvents();
    void UnsubscribeFromPersistentBannerEvents();

protected:
    MaxViewAd(const Rules& rules, services::AdPosition p) : position(p), rules_(rules) {}

private:
    services::AdNetworkB& network() const;
    services::AdNetworkB::ViewEvents& events() const;
    void onLoaded(const std::string& adUnitId);
    void onLoadFailed(const std::string& adUnitId, const services::ErrorInfo& errorInfo);

    const Rules& rules_;
    std::vector<std::vector<services::Subscription>> loadGroups_;
    std::vector<std::vector<services::Subscription>> persistentGroups_;
};
