// The manager's start-up: the low-end placement rewrite, the filing of the units, the start of both networks and the
// first loads on each, and the start-up event on the bus.
#include "Ads/Managers/HybridAdManager.h"

#include <array>

#include "Ads/EventSystem/EventManager.h"
#include "Ads/Managers/InternetChecker.h"
#include "Ads/units/Admob_Intersitial.h"
#include "Ads/units/Admob_Rewarded.h"
#include "Engine/core/Log.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

namespace {

// The places that a low-end device moves from the waterfall to network A alone. Task_Load, Jobs_Open and
// SkipCutScene keep their value.
constexpr std::array kLowEndPlacements{
    keys::interPlacement_RoyalPass,    keys::interPlacement_AvatarSelection, keys::interPlacement_DailyReward,
    keys::interPlacement_MainMenuPlay, keys::interPlacement_LoadingScreen,   keys::interPlacement_MissionCall,
    keys::interPlacement_RestartDeath, keys::interPlacement_DayNight,        keys::interPlacement_LevelPause,
    keys::interPlacement_LevelFailed,  keys::interPlacement_LevelWin,        keys::interPlacement_BackScreen,
    keys::interPlacement_Others};

// All three are in seconds. The two waits run from the end of the delay to the start-up event and
// are not tied to a network's answer: the event comes about 4 s after InitializedAds when the
// start goes ahead, about 1.25 s after it otherwise.
constexpr double kStartDelay = 1;
constexpr double kStartedWait = 3;
constexpr double kNotStartedWait = 0.25;

}  // namespace

services::AdNetworkA& HybridAdManager::networkA() const { return services::hub(world()).networkA(); }
services::AdNetworkB& HybridAdManager::networkB() const { return services::hub(world()).networkB(); }

// The low-end rewrite comes first, and the units are filed before the delayed start, because the
// network callbacks look up their first loads in the registries.
void HybridAdManager::InitializedAds() {
    TwoGBRam();
    // Zero means not subscribed yet, so a second call does not make the manager hear each change
    // twice. onDestroy needs the id to unsubscribe.
    if (appStateSubscription_ == 0)
        appStateSubscription_ =
            networkA().appStateChanged.add(*this, [this](services::AppState state) { OnAppStateChanged(state); });
    AssignReferences();
    after(eng::Seconds(kStartDelay), &HybridAdManager::StartLoadingWithDelay);
    // Zero is written just where the key is absent, so a stored value survives later starts.
    if (!settings().has(keys::WinIntersitial)) settings().set(keys::WinIntersitial, 0);
    if (!settings().has(keys::CloseInter)) settings().set(keys::CloseInter, 0);
}

// Acts only when the low-end flag is exactly 1. A place at 0 becomes 1 while any other value, say
// 2, is left alone, so running it at each start changes nothing further.
void HybridAdManager::TwoGBRam() {
    if (settings().get(keys::ifLowEnd) != 1) return;
    for (const eng::IntKey& place : kLowEndPlacements)
        if (settings().get(place) == 0) settings().set(place, 1);
    settings().save();
}

// Entries from an earlier call stay as they are, so after a change of units the registries must be
// emptied first, as RefreshReferences does.
void HybridAdManager::AssignReferences() {
    // Backwards, and an add never replaces a key: the unit listed last wins a shared registry and key.
    for (size_t i = allAds.size(); i-- > 0;) {
        // With two interstitials of the same priority at indexes 1 and 4, index 4 is reached first
        // and takes the key; index 1 is then ignored.
        AbstractAd* unit = allAds[i].get();
        if (!unit) continue;
        const eng::Ref<AbstractAd> ref(unit);
        switch (unit->adType) {
            case AdType::RewardedVideo:
                RewardedDictionary.try_emplace(unit->adPriority, ref);
                break;
            case AdType::Splash:
                SplashDictionary.try_emplace(unit->adPriority, ref);
                break;
            case AdType::Interstitial:
                InterstitialDictionary.try_emplace(unit->adPriority, ref);
                break;
            case AdType::Other:
                AppOpenMaxDictionary.try_emplace(unit->adPriority, ref);
                break;
            // Banners and MRECs are filed by network, the kinds above by priority.
            case AdType::Banner:
                BannersDictionary.try_emplace(unit->mediationNetwork, ref);
                break;
            case AdType::MREC:
                MRecDictionary.try_emplace(unit->mediationNetwork, ref);
                break;
            // Units of other types get no registry entry, yet InitializeHybridAdManager still
            // initializes them, since it walks allAds.
            default:
                break;
        }
    }
}

void HybridAdManager::RefreshReferences() {
    allAds.clear();
    for (AbstractAd* unit : object().getAllInChildren<AbstractAd>(true)) allAds.push_back(eng::Ref<AbstractAd>(unit));
    // Two loops, because a braced list needs pointers of a single type and these two registries
    // have a different key from the four below.
    for (auto* registry : {&BannersDictionary, &MRecDictionary}) registry->clear();
    for (auto* registry : {&InterstitialDictionary, &RewardedDictionary, &SplashDictionary, &AppOpenMaxDictionary})
        registry->clear();
    AssignReferences();
}

// Without internet, or with ads removed, no network is started, but the event is still raised
// after the short wait, so listeners waiting for it are not left hanging.
void HybridAdManager::StartLoadingWithDelay() {
    double wait = kNotStartedWait;
    if (InternetChecker::Instance(world()).IsInternetAvailable() && settings().get(keys::removeAds) == 0) {
        InitializeHybridAdManager();
        wait = kStartedWait;
    }
    run(RaiseInitializedAfter(wait));
}

eng::Sequence HybridAdManager::RaiseInitializedAfter(double wait) {
    co_await eng::seconds(wait);
    EventManager::RaiseEvent(AdEvents::AdManagerInitializedEvent);
}

// Units are initialized once, before either network starts, so they are set up by the time a
// network callback asks them to load. AdVanish is a second gate after the removeAds check in
// StartLoadingWithDelay; when it stops the start here, the caller still uses the long wait.
void HybridAdManager::InitializeHybridAdManager() {
    if (!keys::isFalse(settings(), keys::AdVanish)) {
        eng::log::info("Remove Ads yes");
        return;
    }
    eng::log::info("Remove Ads Not");
    if (!isInit) {
        for (size_t i = allAds.size(); i-- > 0;)
            if (AbstractAd* unit = allAds[i].get()) unit->InitializeAd();
        isInit = true;
    }
    // The flag turns true only when the network reports success, so a later call tries again after
    // a failure.
    if (!isInitAdmob) startAdmob();
    // A low-end device never starts network B from here, which matches TwoGBRam moving its places
    // to network A.
    if (settings().get(keys::ifLowEnd) == 0 && !isInitAppLovinMax) startAppLovinMax();
}

void HybridAdManager::startAdmob() {
    // The answer may come after the manager is gone, so the callback holds a Ref and drops the
    // answer if the object is dead or being destroyed.
    networkA().initialize([self = eng::Ref<HybridAdManager>(this)](const auto& status) {
        if (HybridAdManager* m = self.get(); m && !m->destroying()) m->onAdmobInitialized(status);
    });
}

// An empty status means failure: isInitAdmob stays false and nothing is loaded. An adapter that is
// not ready is merely logged and does not stop the loads.
void HybridAdManager::onAdmobInitialized(const std::optional<services::InitializationStatus>& status) {
    if (!status) {
        eng::log::error("AdMob initialization failed.");
        return;
    }
    networkA().setPauseAppOnBackground(true);
    networkA().setRaiseEventsOnMainThread(true);
    for (const auto& [adapter, state] : *status)
        eng::log::info("Adapter: {}{}", adapter,
                       state == services::AdapterState::Ready ? " is initialized." : " not ready.");
    isInitAdmob = true;
    if (AbstractAd* unit = startupUnit(SplashDictionary, AdPriority::Hi, "Splash")) unit->LoadAd();
    if (AbstractAd* unit = startupUnit(SplashDictionary, AdPriority::Lo, "Splash")) unit->LoadAd();
    // The rewarded and interstitial units of network A are reached through their own static
    // Instance, not the registries, so a missing one is checked and logged here instead of in
    // startupUnit.
    if (Admob_Rewarded* rewarded = Admob_Rewarded::Instance->get())
        rewarded->LoadRewardedAd();
    else
        eng::log::warn("No Admob_Rewarded to load at start-up");
    if (Admob_Intersitial* interstitial = Admob_Intersitial::Instance->get())
        interstitial->LoadInterstitialAd();
    else
        eng::log::warn("No Admob_Intersitial to load at start-up");
    eng::log::info("Ad Manager Init Completed.Now Starting To Load AdMob Ads");
}

void HybridAdManager::startAppLovinMax() {
    // Listening starts before initialize is called, so an answer given during that call is heard
    // too.
    networkB().initialized.add(*this, [this](bool success) { onAppLovinMaxInitialized(success); });
    networkB().initialize();
}

void HybridAdManager::onAppLovinMaxInitialized(bool success) {
    if (!success) return;
    eng::log::info("Ad Manager Init Completed.Now Starting To Load AppLovinMax Ads");
    run(LoadAppLovinMaxAds());
    isInitAppLovinMax = true;
}

// The loads are spread out: interstitials at once, rewarded videos after 0.1 s, the app-open unit
// after 0.6 s in total. Within a kind, Hi is asked for before Lo.
eng::Sequence HybridAdManager::LoadAppLovinMaxAds() {
    if (AbstractAd* unit = startupUnit(InterstitialDictionary, AdPriority::Hi, "Interstitial")) unit->LoadAd();
    if (AbstractAd* unit = startupUnit(InterstitialDictionary, AdPriority::Lo, "Interstitial")) unit->LoadAd();
    co_await eng::seconds(0.1);
    if (AbstractAd* unit = startupUnit(RewardedDictionary, AdPriority::Hi, "Rewarded")) unit->LoadAd();
    if (AbstractAd* unit = startupUnit(RewardedDictionary, AdPriority::Lo, "Rewarded")) unit->LoadAd();
    co_await eng::seconds(0.5);
    if (AbstractAd* unit = startupUnit(AppOpenMaxDictionary, AdPriority::Hi, "AppOpen Max")) unit->LoadAd();
    // The manager begins to hear reward events once the loads above have been requested. The flag
    // keeps a second run of this sequence from registering again.
    if (!listensForRewards_) {
        EventManager::AddListener<RewardedVideoCompletedEvent>(*this, &HybridAdManager::RewardedVideoCompleted);
        EventManager::AddListener<RewardedVideoNotCompletedEvent>(*this, &HybridAdManager::RewardedVideoNotCompleted);
        listensForRewards_ = true;
    }
}

// Gives null, with a warning, both when the priority was never filed and when the filed unit has
// since been destroyed. Callers must test the result; one missing unit then skips its own load and
// the others go on.
AbstractAd* HybridAdManager::startupUnit(const PriorityRegistry& registry, AdPriority priority,
                                         std::string_view what) const {
    auto it = registry.find(priority);
    AbstractAd* unit = it == registry.end() ? nullptr : it->second.get();
    if (!unit) eng::log::warn("No {} {} unit to load at start-up; that load is skipped", what, nameOf(priority));
    return unit;
}

void HybridAdManager::onDestroy() {
    // An id of 0 means InitializedAds never subscribed, so there is nothing to remove.
    if (appStateSubscription_ != 0) networkA().appStateChanged.remove(appStateSubscription_);
    // Needs no check of listensForRewards_: removing a pair that was never registered does
    // nothing.
    EventManager::RemoveListener<RewardedVideoCompletedEvent>(*this, &HybridAdManager::RewardedVideoCompleted);
    EventManager::RemoveListener<RewardedVideoNotCompletedEvent>(*this, &HybridAdManager::RewardedVideoNotCompleted);
}
