// The manager's answers to requests: the show operations of each registry, the interstitial waterfall, the rewarded
// video and its reward, the app-open ads and the foreground rule, and the banner switch.

#include <utility>

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/Admob_Intersitial.h"
#include "Engine/core/Log.h"
#include "Settings/Keys.h"

// The debug field gates only the lines sent through here; direct calls to eng::log in this class
// print whatever its value.
void HybridAdManager::Log(std::string_view message) const {
    if (debug) eng::log::info("{}", message);
}

// Every CallShow operation below goes through this one path. A ready unit is shown; an idle one is
// told to load, so that a later request can succeed. For example, a first call on an idle unit
// that is not ready starts a load and returns false, a second call during that load returns false
// without starting another, and a third, once AdReady is true, shows the ad and returns true.
bool HybridAdManager::callShow(const PriorityRegistry& registry, AdPriority priority, const ShowTexts& texts) {
    auto it = registry.find(priority);
    // An entry can exist while its Ref yields no unit, so an absent key and an empty Ref both
    // become null and take the missing path.
    AbstractAd* unit = it == registry.end() ? nullptr : it->second.get();
    if (!unit) {
        if (!texts.missing.empty()) Log(texts.missing);
        return false;
    }
    if (unit->AdReady) {
        unit->ShowAd();
        return true;
    }
    if (unit->LoadingCycleRunning) return false;
    // The text is chosen at run time, so fmt needs the runtime wrapper, and a text may use no
    // argument but {0}. The formatting is done even when debug is off, because Log tests the flag
    // only afterwards.
    Log(fmt::format(fmt::runtime(texts.load), unit->LoadingCycleRunning ? "True" : "False"));
    unit->LoadAd();
    return false;
}

bool HybridAdManager::CallShowInterstitialHi() {
    return callShow(InterstitialDictionary, AdPriority::Hi,
                    {"No Interstitial Hi Found In Dictionary ",
                     "Interstitial Hi Load Called from Show.LoadingCycleRunning Status : {0}"});
}
bool HybridAdManager::CallShowInterstitialLo() {
    return callShow(InterstitialDictionary, AdPriority::Lo,
                    {"No Interstitial Lo Found In Dictionary ",
                     "Interstitial Lo Load Called from Show.LoadingCycleRunning Status : {0}"});
}
// The empty first text keeps a missing rewarded unit silent here; ShowRewarded logs one line when
// neither priority shows.
bool HybridAdManager::CallShowRewardedHi() {
    return callShow(RewardedDictionary, AdPriority::Hi,
                    {"", "Rewarded Hi Load Called from Show.LoadingCycleRunning Status : {0}"});
}
bool HybridAdManager::CallShowRewardedLo() {
    return callShow(RewardedDictionary, AdPriority::Lo,
                    {"", "Rewarded Lo Load Called from Show.LoadingCycleRunning Status : {0}"});
}
bool HybridAdManager::CallShowSplashHi() {
    return callShow(
        SplashDictionary, AdPriority::Hi,
        {"No Splash Hi Found In Dictionary ", "Splash Hi Load Called from Show.LoadingCycleRunning Status : {0}"});
}
bool HybridAdManager::CallShowSplashLo() {
    return callShow(
        SplashDictionary, AdPriority::Lo,
        {"No Splash Lo Found In Dictionary ", "Splash Lo Load Called from Show.LoadingCycleRunning Status : {0}"});
}
bool HybridAdManager::CallShowAppopenMaxHi() {
    return callShow(
        AppOpenMaxDictionary, AdPriority::Hi,
        {"No Splash Hi Found In Dictionary ", "Splash Hi Load Called from Show.LoadingCycleRunning Status : {0}"});
}
bool HybridAdManager::CallShowAppopenMaxLo() {
    return callShow(
        AppOpenMaxDictionary, AdPriority::Lo,
        {"No Splash Lo Found In Dictionary ", "Splash Lo Load Called from Show.LoadingCycleRunning Status : {0}"});
}

// The order decides loading as well as showing. A Hi unit that is neither ready nor loading is
// told to load before Lo is tried, so one request can start both loads and still end at the
// fallback. When Hi shows, Lo is not touched.
void HybridAdManager::ShowInterstitial() {
    if (CallShowInterstitialHi()) {
        Log("Interstitial Hi Show Called.");
        return;
    }
    if (CallShowInterstitialLo()) {
        Log("Interstitial Show Called.");
        return;
    }
    if (Admob_Intersitial* fallback = Admob_Intersitial::Instance->get())
        fallback->ShowInterstitialAd();
    else
        eng::log::warn("No Admob_Intersitial to fall back on; no interstitial shows");
}

// Unlike the CallShow operations, this starts no load and shows nothing. One ready unit of either
// priority is enough.
bool HybridAdManager::IsRewardedReady() const {
    for (AdPriority p : {AdPriority::Hi, AdPriority::Lo}) {
        auto it = RewardedDictionary.find(p);
        if (it == RewardedDictionary.end()) continue;
        if (AbstractAd* unit = it->second.get(); unit && unit->AdReady) return true;
    }
    return false;
}

void HybridAdManager::ShowRewarded(RewardedAdCompletedCallBackDelegate rewardedAdCompletedCallBackDelegate) {
    // Stored before a show is tried, so that a completion arriving during ShowAd finds this
    // request's delegate and not an earlier one.
    _rewardedAdCompletedCallBackDelegate = std::move(rewardedAdCompletedCallBackDelegate);
    if (CallShowRewardedHi()) {
        Log("Rewarded Hi Show Called.");
        return;
    }
    if (CallShowRewardedLo()) {
        Log("Rewarded Lo Show Called.");
        return;
    }
    Log("No Rewarded Found and Called.");
    // Nothing shows for this request. If its delegate stayed, the reward event of another video
    // could run it.
    _rewardedAdCompletedCallBackDelegate = nullptr;
}

void HybridAdManager::runReward(const std::function<void()>& reward) const {
    // The requester may be gone by the time the reward comes. Its delegate grants what is saved and passes over the
    // rest; one that still reaches for a dead object stops there, and the reward ends all the same.
    try {
        // Only MissingReference is stopped here; any other exception passes on to the caller. What
        // the delegate did before the throw stays done.
        reward();
    } catch (const eng::MissingReference& e) {
        eng::log::warn("A reward reached a requester that is gone: {}", e.what());
    }
}

void HybridAdManager::RewardedVideoCompleted(const RewardedVideoCompletedEvent&) {
    // This callback has its own runReward call, so a dead reference inside it does not keep the
    // requester from its reward.
    if (OnRewardedVideoCompleted) runReward(OnRewardedVideoCompleted);
    // Taken out before it runs, so that it runs once and a request made from inside it is kept.
    auto reward = std::exchange(_rewardedAdCompletedCallBackDelegate, nullptr);
    // A repeated completion event with no new request in between finds an empty delegate and
    // grants nothing more through it.
    if (reward) runReward(reward);
}

// Forgets the requester, so that the next granted reward does not go to the caller of an
// unfinished video.
void HybridAdManager::RewardedVideoNotCompleted(const RewardedVideoNotCompletedEvent&) {
    _rewardedAdCompletedCallBackDelegate = nullptr;
}

// The full-screen flag is tested here as well as in OnAppStateChanged, which covers callers that
// come by another way.
void HybridAdManager::ShowSplash() {
    // An absent or empty ShownOpen does not block; only the text "False" does.
    if (keys::isFalse(settings(), keys::ShownOpen) || IsAppInBackgroundForShowingAds) return;
    if (CallShowSplashHi())
        Log("Splash Hi Show Called.");
    else if (CallShowSplashLo())
        Log("Splash Show Called.");
    else
        Log("No Splash Found and Called.");
}

// ShownOpen has no say here, unlike in ShowSplash; only the full-screen flag holds this ad back.
void HybridAdManager::ShowAppopenMax() {
    eng::log::info("ShowAppopenMax Hi Show Called.{}", IsAppInBackgroundForShowingAds ? "True" : "False");
    if (IsAppInBackgroundForShowingAds) return;
    if (CallShowAppopenMaxHi())
        Log("Splash Hi Show Called.");
    else if (CallShowAppopenMaxLo())
        Log("Splash Show Called.");
    else
        Log("No Splash Found and Called.");
}

void HybridAdManager::OnAppStateChanged(services::AppState state) {
    eng::log::info("App State changed to : {}", services::name(state));
    // Other states leave the full-screen flag as it is, which lets it last until the return that
    // it is meant for.
    if (state != services::AppState::Foreground) return;
    // For example, a unit sets the flag and shows its ad: the first return finds it true, clears
    // it and shows nothing, and the next return finds it false and asks for a splash. Without the
    // reset, later returns would stay blocked until the ad's own close or failure cleared the
    // flag.
    if (IsAppInBackgroundForShowingAds) {
        // This return to the foreground belongs to the layer's own full-screen ad.
        IsAppInBackgroundForShowingAds = false;
        return;
    }
    eng::log::info("Splash Called From Foreground");
    ShowSplash();
}

namespace {

// Serves banners and medium rectangles alike, but acts only on the Admob entry; a unit filed under
// another network is left alone.
void switchView(const HybridAdManager::NetworkRegistry& registry, BannerFunctionToExecute what, std::string_view kind) {
    auto it = registry.find(MediationNetwork::Admob);
    AbstractAd* unit = it == registry.end() ? nullptr : it->second.get();
    if (!unit) {
        eng::log::warn("No Admob {} unit to {}", kind, nameOf(what));
        return;
    }
    switch (what) {
        case BannerFunctionToExecute::Show:
            unit->ShowAd();
            break;
        case BannerFunctionToExecute::Hide:
            unit->HideAd();
            break;
        case BannerFunctionToExecute::Destroy:
            unit->DestroyAd();
            break;
        default:
            break;
    }
}

}  // namespace

void HybridAdManager::HandleBanner(BannerFunctionToExecute bannerFunctionToExecute) {
    switchView(BannersDictionary, bannerFunctionToExecute, "banner");
}

void HybridAdManager::HandleMRec(BannerFunctionToExecute bannerFunctionToExecute) {
    switchView(MRecDictionary, bannerFunctionToExecute, "medium rectangle");
}

// A missing view only logs a warning, so the settings are written in any case. Either value alone
// makes AdsAllowed false, which stops the interstitial places; ShowRewarded reads neither of them.
void HybridAdManager::RemoveAds() {
    HandleMRec(BannerFunctionToExecute::Destroy);
    HandleBanner(BannerFunctionToExecute::Destroy);
    settings().set(keys::removeAds, 1);
    settings().set(keys::AdVanish, "True");
}
