// Network A on this machine: it fills every request with an ad of our own invention, shown in the ad overlay, and
// raises the events a real network would, with small made-up revenue. Answers come after `latency` real seconds of
// the game world, at the start of a frame.
#pragma once

#include <memory>
#include <vector>

#include "Services/AdNetworkA.h"
#include "Services/local/Behaviour.h"

namespace services {

class ServiceHub;
class AdScreen;

class LocalNetworkA : public AdNetworkA {
public:
    LocalNetworkA(ServiceHub& hub, AdScreen& screen);
    ~LocalNetworkA() override;

    void setBehaviour(Behaviour b) { behaviour_ = b; }
    Behaviour behaviour() const { return behaviour_; }
    void setLatency(double seconds) { latency_ = seconds; }
    bool initialized() const { return initialized_; }

    void initialize(InitDone done) override;
    void setRaiseEventsOnMainThread(bool on) override { mainThread_ = on; }
    void setPauseAppOnBackground(bool on) override { pauseOnBackground_ = on; }
    std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    void loadInterstitial(const std::string& adUnitId, LoadDone<InterstitialAd> done) override;
    void loadRewarded(const std::string& adUnitId, LoadDone<RewardedAd> done) override;
    void loadAppOpen(const std::string& adUnitId, LoadDone<AppOpenAd> done) override;

    // For the ads and views it made.
    ServiceHub& hub() { return hub_; }
    AdScreen& screen() { return screen_; }
    double latency() const { return latency_; }
    // Whether a load may fill now: not told to fail.
    bool fills() const;
    int nextCreative() { return creatives_++; }
    // Expires with the network, so that the ads and views it made do nothing once it is gone.
    std::weak_ptr<int> aliveToken() const { return alive_; }

private:
    template <class Ad, class Impl>
    void loadFullScreen(const std::string& adUnitId, LoadDone<Ad> done, AdFormat format);

    ServiceHub& hub_;
    AdScreen& screen_;
    Behaviour behaviour_ = Behaviour::Fill;
    double latency_ = 0.25;
    bool initialized_ = false;
    bool mainThread_ = false;
    bool pauseOnBackground_ = false;
    int creatives_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
