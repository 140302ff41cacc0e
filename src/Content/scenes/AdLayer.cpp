#include "Content/scenes/AdLayer.h"

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/Managers/InternetChecker.h"
#include "Ads/Managers/ShowAdsController.h"
#include "Ads/analytics/FirebaseSetup.h"
#include "Ads/analytics/SolarEngineSetup.h"
#include "Ads/units/AdMobAppOpenHi.h"
#include "Ads/units/AdMobAppOpenLo.h"
#include "Ads/units/AdMobMRec.h"
#include "Ads/units/AdmobBanner.h"
#include "Ads/units/AdmobBigBannerLight.h"
#include "Ads/units/Admob_Intersitial.h"
#include "Ads/units/Admob_Rewarded.h"
#include "Ads/units/MaxAppOpenHi.h"
#include "Ads/units/MaxAppOpenLo.h"
#include "Ads/units/MaxBanner.h"
#include "Ads/units/MaxInterstitialHi.h"
#include "Ads/units/MaxInterstitialLo.h"
#include "Ads/units/MaxMRec.h"
#include "Ads/units/MaxRewardedHi.h"
#include "Ads/units/MaxRewardedLo.h"
#include "Content/screens/StartScreens.h"
#include "Engine/scene/World.h"
#include "Services/AdConfig.h"
#include "Shell/Others/InternetClap.h"
#include "Shell/Others/NoINTERs.h"
#include "Shell/Others/OnNoInternet.h"

namespace game {

using eng::Object;

namespace {

// Calls the manager's start-up once, as the start-up scene starts.
struct StartAdLayer : eng::Component {
    eng::Ref<HybridAdManager> manager;
    void start() override {
        if (manager) manager->InitializedAds();
    }
};

// One unit, as a child of the manager's object: its identifiers from the project's configuration, then the naming
// tool, which also gives it its class's identity.
template <class Unit>
Unit& unit(Object& manager, const char* className) {
    Object& o = manager.world().create(className, &manager);
    Unit& u = o.add<Unit>();
    u.adIds = services::AdConfig::project().adUnits(className);
    u.OnValidate();
    u.UpdateScript();
    return u;
}

}  // namespace

void buildAdLayer(eng::World& w) {
    Object& root = w.create("HybridAdManager");
    auto& manager = root.add<HybridAdManager>();
    // The order of the list is the order of filing; the manager walks it from the last entry.
    unit<MaxInterstitialHi>(root, "MaxInterstitialHi");
    unit<MaxInterstitialLo>(root, "MaxInterstitialLo");
    unit<MaxRewardedHi>(root, "MaxRewardedHi");
    unit<MaxRewardedLo>(root, "MaxRewardedLo");
    unit<AdMobAppOpenHi>(root, "AdMobAppOpenHi");
    unit<AdMobAppOpenLo>(root, "AdMobAppOpenLo");
    unit<MaxAppOpenHi>(root, "MaxAppOpenHi");
    unit<MaxAppOpenLo>(root, "MaxAppOpenLo");
    // Network A's banner sits at the bottom, centred; the menus keep that edge free.
    unit<AdmobBanner>(root, "AdmobBanner").adPosition = services::AdPosition::Bottom;
    unit<MaxBanner>(root, "MaxBanner");
    unit<AdMobMRec>(root, "AdMobMRec");
    unit<MaxMRec>(root, "MaxMRec");
    manager.RefreshReferences();

    // Network A's stand-alone units live under the manager, so that every scene reaches them.
    Object& standAlone = w.create("AdmobStandAlone", &root);
    w.create("Admob_Intersitial", &standAlone).add<Admob_Intersitial>().OnValidate();
    w.create("Admob_Rewarded", &standAlone).add<Admob_Rewarded>().OnValidate();
    w.create("AdmobBigBannerLight", &standAlone).add<AdmobBigBannerLight>();
    root.add<StartAdLayer>().manager = &manager;

    w.create("InternetChecker").add<InternetChecker>();

    // The placement helper keeps its curtain as a child, so that both outlive scene loads.
    Object& helper = w.create("ShowAdsController");
    auto& controller = helper.add<ShowAdsController>();
    Object& curtainCanvas = screens::canvas(w, "AdCurtainCanvas", 80, &helper);
    Object& curtain = screens::adCurtain(curtainCanvas, "LoadingAdvertisment");
    curtain.setActive(false);
    controller.LoadingAdvertisment = &curtain;
}

void buildAnalytics(eng::World& w) {
    // The default init flag lets every event through and loads no scene: the launch road is the scenes' own.
    w.create("FirebaseSetup").add<FirebaseSetup>();
    w.create("SolarEngineSetup").add<SolarEngineSetup>();
}

void buildWatchdog(eng::World& w) {
    Object& root = w.create("InternetClap");
    auto& watchdog = root.add<InternetClap>();
    Object& noticeCanvas = screens::canvas(w, "OfflineCanvas", 90, &root);
    auto& quit = noticeCanvas.add<NoINTERs>();
    Object& panel = screens::offline(noticeCanvas, "internetPanel", HANDLER(quit, QuitNow));
    panel.add<OnNoInternet>();
    panel.setActive(false);
    watchdog.internetPanel = &panel;
}

}  // namespace game
