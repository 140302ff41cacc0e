/*
 * Plays network A's part by posting closures to the ServiceHub, so callers get their answers and
 * events from there and not inside the call. The load methods share loadFullScreen, which settles
 * the outcome at the request and hands out the ad after the latency; the ad then reaches the
 * AdScreen through present. An ad holds a bare reference to the network with a weak token beside
 * it, and the token must be tested before the reference is used. Ad events go through a weak
 * pointer, so an ad its caller has dropped raises nothing.
 */
#include "Services/local/LocalNetworkA.h"

#include <fmt/format.h>

#include "Services/ServiceHub.h"
#include "Services/local/AdScreen.h"
#include "Services/local/LocalBannerView.h"
#include "Services/local/LocalFullScreenAd.h"
#include "Services/local/Revenue.h"

namespace services {

namespace {

class LocalInterstitial : public LocalFullScreenAd<InterstitialAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    // With no reward callback, present leaves onWatched unset, so watching to the end reports
    // nothing.
    void show() override { present(nullptr); }
};

class LocalAppOpen : public LocalFullScreenAd<AppOpenAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void show() override { present(nullptr); }
};

class LocalRewarded : public LocalFullScreenAd<RewardedAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void show(std::function<void(const AdReward&)> onReward) override {
        // A caller that wants nothing still gets a show; the reward then goes nowhere.
        present(onReward ? std::move(onReward) : std::function<void(const AdReward&)>([](const AdReward&) {}));
    }
};

}  // namespace

namespace detail {

LocalFullScreen::LocalFullScreen(LocalNetworkA& network, AdFormat format, std::string adUnitId, int creative)
    : network_(network),
      alive_(network.aliveToken()),
      format_(format),
      adUnitId_(std::move(adUnitId)),
      creative_(creative) {}

// Reads nothing through network_, so it still answers after the network is gone.
ResponseInfo LocalFullScreen::responseInfo() const {
    return {fmt::format("{} filled {}", kLocalSource, adUnitId_), kLocalSource, "cityads-local"};
}

void LocalFullScreen::present(std::weak_ptr<FullScreenAd> weak, std::function<void(const AdReward&)> onReward) {
    // Must come before network_ is touched, which dangles once the network is gone. Not even a
    // failure is reported then, as the hub is reached through the network.
    if (alive_.expired()) return;
    ServiceHub& hub = network_.hub();
    auto fail = [&](AdError e) {
        hub.post([weak, e] {
            if (auto ad = weak.lock()) ad->failedToShow.raise(e);
        });
    };
    if (!canShow()) return fail({1, "The ad has already been shown or was destroyed."});
    if (network_.behaviour() == Behaviour::ShowFail) {
        // Spends the ad, so a second show fails with code 1. When another ad holds the screen,
        // below, shown_ stays false and this one can be tried again.
        shown_ = true;
        return fail({4, "The ad could not be shown."});
    }
    AdScreen::FullScreen ad;
    ad.format = format_;
    ad.creative = creative_;
    ad.onClick = [&hub, weak] {
        hub.post([weak] {
            if (auto a = weak.lock()) a->clicked.raise();
        });
    };
    // The reward does not depend on the weak pointer, so it still arrives if the caller has let
    // the ad go.
    if (onReward) ad.onWatched = [&hub, onReward] { hub.post([onReward] { onReward(AdReward{"coins", 1}); }); };
    ad.onClosed = [&hub, weak](bool) {
        hub.post([weak] {
            if (auto a = weak.lock()) a->closed.raise();
        });
    };
    if (!network_.screen().showFullScreen(std::move(ad))) return fail({2, "Another full-screen ad is showing."});
    shown_ = true;
    // Scaled to whole millionths, with any fraction cut off: a revenue of 0.5 becomes 500000.
    const AdValue value{int64_t(revenueOf(format_) * 1e6), "USD"};
    hub.post([weak, value] {
        auto a = weak.lock();
        if (!a) return;
        a->opened.raise();
        if ((a = weak.lock())) a->impression.raise();
        if ((a = weak.lock())) a->paid.raise(value);
    });
}

}  // namespace detail

LocalNetworkA::LocalNetworkA(ServiceHub& hub, AdScreen& screen) : hub_(hub), screen_(screen) {
    // Any change between foreground and background, an ad's or the device's, is network A's application-state event.
    std::weak_ptr<int> alive = alive_;
    screen_.onAppState([this, alive](AppState s) {
        // Tested here before hub_ is reached through `this`, and again in the post, since the
        // network may go in between.
        if (alive.expired()) return;
        hub_.post([this, alive, s] {
            if (!alive.expired()) appStateChanged.raise(s);
        });
    });
}

LocalNetworkA::~LocalNetworkA() = default;

bool LocalNetworkA::fills() const { return behaviour_ == Behaviour::Fill || behaviour_ == Behaviour::ShowFail; }

void LocalNetworkA::initialize(InitDone done) {
    // Read at the call, so changing the behaviour during the latency does not alter this answer.
    const bool ok = behaviour_ != Behaviour::FailStart;
    std::weak_ptr<int> alive = alive_;
    hub_.post(
        [this, alive, ok, done = std::move(done)] {
            if (alive.expired()) return;
            if (!ok) {
                if (done) done(std::nullopt);
                return;
            }
            // Set before the callback, which may ask initialized().
            initialized_ = true;
            if (done)
                done(InitializationStatus{{"CityAdsAdapter", AdapterState::Ready},
                                          {"SideStreetAdapter", AdapterState::NotReady}});
        },
        latency_);
}

std::shared_ptr<BannerView> LocalNetworkA::createBannerView(const std::string& adUnitId, AdSize size,
                                                            AdPosition position) {
    return std::make_shared<LocalBannerView>(*this, adUnitId, size, position);
}

template <class Ad, class Impl>
void LocalNetworkA::loadFullScreen(const std::string& adUnitId, LoadDone<Ad> done, AdFormat format) {
    // Settled at the request. ShowFail counts as a fill, because that failure belongs to the show;
    // an empty ad unit never fills.
    const bool fills = this->fills() && behaviour_ != Behaviour::FailStart && !adUnitId.empty();
    const int creative = nextCreative();
    std::weak_ptr<int> alive = alive_;
    hub_.post(
        [this, alive, fills, creative, adUnitId, format, done = std::move(done)] {
            if (alive.expired() || !done) return;
            if (!fills) {
                done(nullptr, AdError{3, adUnitId.empty() ? "Invalid ad unit." : "No fill."});
                return;
            }
            // The ad must be owned by a shared_ptr: present takes weak_from_this, which would
            // otherwise be empty and lose its events.
            done(std::make_shared<Impl>(*this, format, adUnitId, creative), std::nullopt);
        },
        latency_);
}

void LocalNetworkA::loadInterstitial(const std::string& adUnitId, LoadDone<InterstitialAd> done) {
    loadFullScreen<InterstitialAd, LocalInterstitial>(adUnitId, std::move(done), AdFormat::Interstitial);
}

void LocalNetworkA::loadRewarded(const std::string& adUnitId, LoadDone<RewardedAd> done) {
    loadFullScreen<RewardedAd, LocalRewarded>(adUnitId, std::move(done), AdFormat::Rewarded);
}

void LocalNetworkA::loadAppOpen(const std::string& adUnitId, LoadDone<AppOpenAd> done) {
    loadFullScreen<AppOpenAd, LocalAppOpen>(adUnitId, std::move(done), AdFormat::AppOpen);
}

}  // namespace services
