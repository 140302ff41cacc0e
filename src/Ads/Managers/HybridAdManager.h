// The one ad manager: it starts both networks, files its ad units by format, priority and network, loads them once
// their network is ready, and answers every request for an ad with a fixed order of units. It passes a rewarded
// video's reward to the delegate of the caller who asked for it, and shows an app-open ad when the game comes back to
// the foreground, unless the return belongs to one of its own full-screen ads.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "Ads/EventSystem/AdEvents.h"
#include "Ads/Managers/Singelton.h"
#include "Ads/units/AbstractAd.h"
#include "Engine/scene/Ref.h"
#include "Services/AdNetworkA.h"
#include "Services/AdNetworkB.h"
#include "Services/AdTypes.h"
#include "Services/Event.h"

class HybridAdManager : public Singelton<HybridAdManager> {
public:
    // Takes nothing and returns nothing. A caller's delegate must stand a requester that is gone by the time the
    // reward comes: it holds Refs, not pointers, and still grants what is saved.
    using RewardedAdCompletedCallBackDelegate = std::function<void()>;
    using PriorityRegistry = std::map<AdPriority, eng::Ref<AbstractAd>>;
    using NetworkRegistry = std::map<MediationNetwork, eng::Ref<AbstractAd>>;

    bool isInit = false;
    bool isInitAppLovinMax = false;
    bool isInitAdmob = false;
    // Switches the routine log lines, those written through Log.
    bool debug = false;
    // Runs on every granted reward, before the stored delegate.
    std::function<void()> OnRewardedVideoCompleted;
    RewardedAdCompletedCallBackDelegate _rewardedAdCompletedCallBackDelegate;
    // The full-screen flag: set by a unit just before it shows one of the layer's own full-screen ads, cleared by that
    // ad's close or failure to show, and by the first return to the foreground after it was set.
    bool IsAppInBackgroundForShowingAds = false;
    // The units, all children of the manager's object.
    eng::RefList<AbstractAd> allAds;
    NetworkRegistry BannersDictionary;
    NetworkRegistry MRecDictionary;
    PriorityRegistry InterstitialDictionary;
    PriorityRegistry RewardedDictionary;
    PriorityRegistry SplashDictionary;
    PriorityRegistry AppOpenMaxDictionary;

    bool IsInit() const { return isInit; }
    bool IsAdMobInit() const { return isInit && isInitAdmob; }
    bool IsAppLovinInit() const { return isInit && isInitAppLovinMax; }

    // The start-up; the scene data calls it once a run.
    void InitializedAds();
    // Network B's high unit, then its low unit, then network A's interstitial. The caller never learns whether an ad
    // showed.
    void ShowInterstitial();
    bool IsRewardedReady() const;
    // Stores the delegate, replacing any earlier one, and shows a network-B rewarded video. The delegate runs once, if
    // the network grants the reward.
    void ShowRewarded(RewardedAdCompletedCallBackDelegate rewardedAdCompletedCallBackDelegate);
    void ShowSplash();
    void ShowAppopenMax();
    void OnAppStateChanged(services::AppState state);
    void HandleBanner(BannerFunctionToExecute bannerFunctionToExecute);
    void HandleMRec(BannerFunctionToExecute bannerFunctionToExecute);
    void RemoveAds();
    void RewardedVideoCompleted(const RewardedVideoCompletedEvent& rewardedVideoCompletedEvent);
    void RewardedVideoNotCompleted(const RewardedVideoNotCompletedEvent& rewardedVideoNotCompletedEvent);
    void Log(std::string_view message) const;
    // Set-up tool: lists the units found on the manager's object and its children and files them afresh.
    void RefreshReferences();

    // One show operation per registry and priority. True means only that the unit was asked to show.
    bool CallShowInterstitialHi();
    bool CallShowInterstitialLo();
    bool CallShowRewardedHi();
    bool CallShowRewardedLo();
    bool CallShowSplashHi();
    bool CallShowSplashLo();
    bool CallShowAppopenMaxHi();
    bool CallShowAppopenMaxLo();

    void onDestroy() override;

private:
    struct ShowTexts {
        std::string_view missing;  // empty: the operation has no missing-entry message
        std::string_view load;
    };
    bool callShow(const PriorityRegistry& registry, AdPriority priority, const ShowTexts& texts);

    void TwoGBRam();
    void AssignReferences();
    void StartLoadingWithDelay();
    eng::Sequence RaiseInitializedAfter(double wait);
    void InitializeHybridAdManager();
    void startAdmob();
    void onAdmobInitialized(const std::optional<services::InitializationStatus>& status);
    void startAppLovinMax();
    void onAppLovinMaxInitialized(bool success);
    eng::Sequence LoadAppLovinMaxAds();
    // The entry that a start-up step needs; a missing one skips that step with a warning.
    AbstractAd* startupUnit(const PriorityRegistry& registry, AdPriority priority, std::string_view what) const;
    void runReward(const std::function<void()>& reward) const;

    services::AdNetworkA& networkA() const;
    services::AdNetworkB& networkB() const;

    services::Subscription appStateSubscription_ = 0;
    bool listensForRewards_ = false;
};
