// A second network-A medium rectangle, shown beside AdMobMRec by the loading-screen and splash-screen triggers. It
// never retries: a failed view stays until it is destroyed.
#pragma once

#include <memory>
#include <string>

#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Services/AdNetworkA.h"

class AdmobBigBannerLight : public eng::Component {
public:
    // The one identifier, from the configuration; the scene data cannot change it.
    std::string _BigbanneradUnitId;
    std::shared_ptr<services::BannerView> _bigbannerViewLight;
    // Set by the start hook and never cleared.
    static inline eng::PerRun<eng::Ref<AdmobBigBannerLight>> Instance;

    AdmobBigBannerLight();
    void start() override;

    void LoadBigBannerAd();
    void ShowBigBannerAd();
    void HideBigBannerAd();
    void DestroyBigBannerAd();
    void CreateBigBannerView();
    void ListenBigToAdEvents();
    void LogBigResponseInfo() const;
};
