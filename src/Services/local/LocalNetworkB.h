// Network B on this machine: it fills every request with an ad of our own invention, shown in the ad overlay, and
// raises its global events with an ad-info record and small made-up revenue. A load or a show before `initialize`
// has succeeded fails with an error event. Answers come after `latency` real seconds of the game world.
#pragma once

#include <map>
#include <string>

#include "Services/AdNetworkB.h"
#include "Services/local/Behaviour.h"

namespace services {

class ServiceHub;
class AdScreen;

class LocalNetworkB : public AdNetworkB {
public:
    LocalNetworkB(ServiceHub& hub, AdScreen& screen);
    ~LocalNetworkB() override;

    void setBehaviour(Behaviour b) { behaviour_ = b; }
    Behaviour behaviour() const { return behaviour_; }
    void setLatency(double seconds) { latency_ = seconds; }
    // Whether the test screen is up.
    bool testScreenShown() const;

    void initialize() override;
    bool isInitialized() const override { return initialized_; }
    void load(AdFormat format, const std::string& adUnitId) override;
    bool isReady(AdFormat format, const std::string& adUnitId) const override;
    void show(AdFormat format, const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override;
    void createView(AdFormat format, const std::string& adUnitId, AdPosition position) override;
    void showView(AdFormat format, const std::string& adUnitId) override;
    void hideView(AdFormat format, const std::string& adUnitId) override;
    void destroyView(AdFormat format, const std::string& adUnitId) override;
    void showTestScreen() override;

private:
    struct Loaded {
        AdInfo info;
        int creative = 0;
    };
    struct View {
        int slot = 0;
        AdInfo info;
    };
    FullScreenEvents* eventsOf(AdFormat f);
    ViewEvents* viewEventsOf(AdFormat f);
    AdInfo makeInfo(AdFormat f, const std::string& id, const std::string& placement) const;

    ServiceHub& hub_;
    AdScreen& screen_;
    Behaviour behaviour_ = Behaviour::Fill;
    double latency_ = 0.25;
    bool initialized_ = false;
    bool starting_ = false;
    std::map<std::pair<AdFormat, std::string>, Loaded> ready_;
    std::map<std::pair<AdFormat, std::string>, View> views_;
    int creatives_ = 0;
};

}  // namespace services
