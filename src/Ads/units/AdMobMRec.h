// Network A's 300 x 250 medium rectangle, shown by the per-screen ad triggers on screens that leave room for it.
#pragma once

#include <memory>

#include "Ads/units/AdmobViewAd.h"
#include "Engine/core/PerRun.h"
#include "Engine/scene/Ref.h"

class AdMobMRec : public AdmobViewAd {
public:
    static constexpr Rules kRules{AdType::MREC,
                                  services::AdSize::MediumRectangle,
                                  "{0} {1} {2} ID's List Is Empty Or Ad Is Disabled",
                                  "Creating {0} {1} view",
                                  "Showing {0} {1} {2} ad.",
                                  "Hiding {0} {1} {2} ad.",
                                  "Destroying {0} {1} {2} ad."};
    std::shared_ptr<services::BannerView> _bigbannerView;
    // Set by the start hook and never cleared.
    static inline eng::PerRun<eng::Ref<AdMobMRec>> Instance;

    AdMobMRec() : AdmobViewAd(kRules, services::AdPosition::BottomLeft) {}
    void start() override { Instance = eng::Ref<AdMobMRec>(this); }

protected:
    std::shared_ptr<services::BannerView>& view() override { return _bigbannerView; }
};
