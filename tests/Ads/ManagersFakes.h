// Small stand-ins for the manager's tests: an ad unit that counts what it is asked, and two networks that answer only
// when the test says so.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/AbstractAd.h"
#include "Engine/scene/WorldFixture.h"
#include "Services/AdNetworkA.h"
#include "Services/AdNetworkB.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

// Counts requests and does nothing else. No method here changes AdReady or LoadingCycleRunning, so
// a unit stays in the state a test puts it in, even after it was shown or loaded.
class CountingUnit : public AbstractAd {
public:
    int inits = 0, loads = 0, shows = 0, hides = 0, destroys = 0;
    void InitializeAd() override {
        ++inits;
        // A unit that is disabled or has no id stays uninitialised, however often it is asked.
        isInit = enableThisAd && !adIds.empty();
    }
    void LoadAd() override { ++loads; }
    void ShowAd() override { ++shows; }
    void HideAd() override { ++hides; }
    void DestroyAd() override { ++destroys; }
    void UpdateScript() override {}
};

// Load requests are never answered, so no ad becomes available through this network.
class FakeNetworkA : public services::AdNetworkA {
public:
    int initCalls = 0, interstitialLoads = 0;
    bool mainThread = false, pauseOnBackground = false;
    // The callback from the latest initialize call, empty before the first. Nothing here runs it;
    // a test has to call it to report that the network is up.
    InitDone pending;

    void initialize(InitDone done) override {
        ++initCalls;
        pending = std::move(done);
    }
    void setRaiseEventsOnMainThread(bool on) override { mainThread = on; }
    void setPauseAppOnBackground(bool on) override { pauseOnBackground = on; }
    std::shared_ptr<services::BannerView> createBannerView(const std::string&, services::AdSize,
                                                           services::AdPosition) override {
        return nullptr;
    }
    void loadInterstitial(const std::string&, LoadDone<services::InterstitialAd>) override { ++interstitialLoads; }
    void loadRewarded(const std::string&, LoadDone<services::RewardedAd>) override {}
    void loadAppOpen(const std::string&, LoadDone<services::AppOpenAd>) override {}
};

// Always reports itself as not initialised and not ready. Success is announced only when a test
// raises the initialized event.
class FakeNetworkB : public services::AdNetworkB {
public:
    int initCalls = 0;
    void initialize() override { ++initCalls; }
    bool isInitialized() const override { return false; }
    void load(services::AdFormat, const std::string&) override {}
    bool isReady(services::AdFormat, const std::string&) const override { return false; }
    void show(services::AdFormat, const std::string&, const std::string&, const std::string&) override {}
    void createView(services::AdFormat, const std::string&, services::AdPosition) override {}
    void showView(services::AdFormat, const std::string&) override {}
    void hideView(services::AdFormat, const std::string&) override {}
    void destroyView(services::AdFormat, const std::string&) override {}
    void showTestScreen() override {}
};

// A manager with the twelve units that the scene gives it, on an online device with ads allowed.
struct ManagerWorld : WorldFixture {
    // The hub owns both networks and the world owns the manager and the units, so these pointers
    // are valid only as long as the fixture.
    FakeNetworkA* networkA;
    FakeNetworkB* networkB;
    HybridAdManager* manager;
    CountingUnit *interHi, *interLo, *rewardedHi, *rewardedLo, *splashHi, *splashLo, *maxOpenHi, *maxOpenLo;
    CountingUnit *admobBanner, *maxBanner, *admobMRec, *maxMRec;

    // Entries match on type and priority but not on network, so {Banner, None} leaves out the
    // banners of both networks.
    explicit ManagerWorld(std::vector<std::pair<AdType, AdPriority>> leaveOut = {}) {
        auto a = std::make_unique<FakeNetworkA>();
        auto b = std::make_unique<FakeNetworkB>();
        networkA = a.get();
        networkB = b.get();
        services::hub(world).install(std::move(a));
        services::hub(world).install(std::move(b));
        // The switch is stored as text, and "False" is the value that allows ads.
        settings.set(keys::AdVanish, "False");
        manager = &world.create("HybridAdManager").add<HybridAdManager>();
        manager->debug = true;
        using enum AdType;
        using enum AdPriority;
        using N = MediationNetwork;
        auto skip = [&](AdType t, AdPriority p) {
            for (auto& [lt, lp] : leaveOut)
                if (lt == t && lp == p) return true;
            return false;
        };
        // A unit that is left out is still created and returned, only not listed in allAds. Its
        // pointer and counters stay usable, but the manager cannot find it.
        auto unit = [&](AdType t, AdPriority p, N n) -> CountingUnit* {
            auto& u = world.create("unit", &manager->object()).add<CountingUnit>();
            u.adType = t;
            u.adPriority = p;
            u.mediationNetwork = n;
            // One id is enough to pass the check in CountingUnit::InitializeAd.
            u.adIds = {"0123456789abcdef"};
            if (!skip(t, p)) manager->allAds.push_back(eng::Ref<AbstractAd>(&u));
            return &u;
        };
        interHi = unit(Interstitial, Hi, N::AppLovinMax);
        interLo = unit(Interstitial, Lo, N::AppLovinMax);
        rewardedHi = unit(RewardedVideo, Hi, N::AppLovinMax);
        rewardedLo = unit(RewardedVideo, Lo, N::AppLovinMax);
        // The order below follows the member declarations, Hi before Lo. Splash units carry
        // network A's app-open ads.
        splashHi = unit(Splash, Hi, N::Admob);
        splashLo = unit(Splash, Lo, N::Admob);
        // Network B's app-open units are filed under Other, which keeps them apart from the Splash
        // pair.
        maxOpenHi = unit(Other, Hi, N::AppLovinMax);
        maxOpenLo = unit(Other, Lo, N::AppLovinMax);
        // Banners and MRECs have no Hi and Lo pair; the two units of a type differ only in their
        // network.
        admobBanner = unit(Banner, None, N::Admob);
        maxBanner = unit(Banner, None, N::AppLovinMax);
        admobMRec = unit(MREC, None, N::Admob);
        maxMRec = unit(MREC, None, N::AppLovinMax);
    }

    // The start-up through network B's report of success and its load sequence.
    void startBothNetworks() {
        manager->InitializedAds();
        seconds(1.05, 0.01f);
        // The fake's initialize announces nothing, so success must be raised by hand. Network A's
        // pending callback is left uncalled.
        networkB->initialized.raise(true);
        seconds(0.7, 0.01f);
    }
};
