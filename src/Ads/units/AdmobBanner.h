// Network A's full-width adaptive banner at the top of the screen: the menu shows or loads it, the loading screens
// hide it for a while, and the banner-removal offer destroys it.
#pragma once

#include <memory>

#include "Ads/units/AdmobViewAd.h"
#include "Engine/core/PerRun.h"
#include "Engine/scene/Ref.h"

class AdmobBanner : public AdmobViewAd {
public:
    static constexpr Rules kRules{AdType::Banner,
                                  services::AdSize::AdaptiveBanner,
                                  "{0} {1} {2} ID's List Is Empty",
                                  "Creating banner view",
                                  {},
                                  {},
                                  "Destroying banner ad."};
    std::shared_ptr<services::BannerView> _bannerView;
    // Set by the start hook and never cleared.
    static inline eng::PerRun<eng::Ref<AdmobBanner>> Instance;

    AdmobBanner() : AdmobViewAd(kRules, services::AdPosition::Top) {}
    void start() override { Instance = eng::Ref<AdmobBanner>(this); }

protected:
    std::shared_ptr<services::BannerView>& view() override { return _bannerView; }
};
