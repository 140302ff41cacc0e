// The interstitial placement helper: it lays the loading-advertisement overlay over the screen, asks for the ad half
// a second later and takes the overlay away again. The game never waits for the ad.
#pragma once

#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class ShowAdsController : public eng::Component {
public:
    // The overlay, a child of the controller's object so that both outlive scene loads.
    eng::Ref<eng::Object> LoadingAdvertisment;

    // The first controller started in the run; later copies stay inert in their scenes.
    static inline eng::PerRun<eng::Ref<ShowAdsController>> instance{eng::Ref<ShowAdsController>{}};

    // 0 asks for the hybrid waterfall, 1 for network A's interstitial alone; any other value shows nothing.
    void ShowIntersitialAds(int cou);

    void start() override;

private:
    eng::Sequence ShowAdWithOverlay(int cou);
    void setOverlay(bool on);
};
