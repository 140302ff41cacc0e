// Ad network A: initialisation with per-adapter status, banner and medium-rectangle views, and interstitial, rewarded
// and app-open ads loaded by ad-unit identifier and held by the caller. Every callback and event comes on a later
// frame, on the main thread. The local network (local/LocalNetworkA.h) is the default; a real one goes behind this.
// Called by: HybridAdManager (start, application state), AdmobBanner, AdMobMRec, AdMobAppOpenHi/Lo,
// Admob_Intersitial, Admob_Rewarded and AdmobBigBannerLight.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Services/AdTypes.h"
#include "Services/Event.h"

namespace services {

enum class AdapterState { NotReady, Ready };
// Adapter name to its state.
using InitializationStatus = std::map<std::string, AdapterState>;

struct AdError {
    int code = 0;
    std::string message;
};

// What an impression earned, in millionths of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// Which source filled an ad, and a readable description of the response for the log.
struct ResponseInfo {
    std::string description;
    std::string adSourceName;
    std::string adSourceId;
};

// A loaded full-screen ad. The caller holds it, shows it at most once, and destroys it when done.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    // Loaded, not yet shown and not destroyed.
    virtual bool canShow() const = 0;
    virtual void destroy() = 0;
    virtual ResponseInfo responseInfo() const = 0;

    Event<> opened;  // full-screen content opened
    Event<> closed;  // full-screen content closed
    Event<const AdError&> failedToShow;
    Event<> impression;
    Event<> clicked;
    Event<const AdValue&> paid;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void show() = 0;
};

class AppOpenAd : public FullScreenAd {
public:
    virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // `onReward` runs once, only when the ad was watched to its end.
    virtual void show(std::function<void(const AdReward&)> onReward) = 0;
};

// A banner or medium-rectangle view: on screen at its position once loaded, unless hidden.
class BannerView {
public:
    virtual ~BannerView() = default;
    // Loads with a new, empty ad request; each load raises loaded or loadFailed.
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    virtual ResponseInfo responseInfo() const = 0;

    Event<> loaded;
    Event<const AdError&> loadFailed;
    Event<const AdValue&> paid;
    Event<> impression;
    Event<> clicked;
    Event<> opened;
    Event<> closed;
};

class AdNetworkA {
public:
    virtual ~AdNetworkA() = default;

    // `done` receives the adapters' states, or nothing when the start failed.
    using InitDone = std::function<void(const std::optional<InitializationStatus>&)>;
    virtual void initialize(InitDone done) = 0;
    // Raise the ad events on the main thread from now on.
    virtual void setRaiseEventsOnMainThread(bool on) = 0;
    // On iOS, pause the app while a full-screen ad shows; other platforms ignore it.
    virtual void setPauseAppOnBackground(bool on) = 0;

    virtual std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;

    // Each completion receives the ad, or an error and no ad.
    template <class Ad>
    using LoadDone = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;
    virtual void loadInterstitial(const std::string& adUnitId, LoadDone<InterstitialAd> done) = 0;
    virtual void loadRewarded(const std::string& adUnitId, LoadDone<RewardedAd> done) = 0;
    virtual void loadAppOpen(const std::string& adUnitId, LoadDone<AppOpenAd> done) = 0;

    // The app came to the foreground or went to the background, whatever the cause.
    Event<AppState> appStateChanged;
};

}  // namespace services
