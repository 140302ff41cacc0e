// A network-A full-screen ad on this machine: loaded with one of our own ads, shown once in the overlay. Its events
// come on later frames of the game world: opened, impression and paid at the show; the reward, for a rewarded ad
// watched to its end; and closed after the game is back in the foreground.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Services/AdNetworkA.h"

namespace services {

class LocalNetworkA;

namespace detail {

// What the three formats share; `Base` is the interface's ad class.
class LocalFullScreen {
public:
    LocalFullScreen(LocalNetworkA& network, AdFormat format, std::string adUnitId, int creative);

    bool canShow() const { return !shown_ && !destroyed_ && !alive_.expired(); }
    void destroy() { destroyed_ = true; }
    ResponseInfo responseInfo() const;
    // Puts the ad on screen, or reports why it cannot, through the events of `self`.
    void present(std::weak_ptr<FullScreenAd> self, std::function<void(const AdReward&)> onReward);

private:
    LocalNetworkA& network_;
    std::weak_ptr<int> alive_;
    AdFormat format_;
    std::string adUnitId_;
    int creative_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace detail

template <class Base>
class LocalFullScreenAd : public Base,
                          public detail::LocalFullScreen,
                          public std::enable_shared_from_this<LocalFullScreenAd<Base>> {
public:
    using detail::LocalFullScreen::LocalFullScreen;

    bool canShow() const override { return detail::LocalFullScreen::canShow(); }
    void destroy() override { detail::LocalFullScreen::destroy(); }
    ResponseInfo responseInfo() const override { return detail::LocalFullScreen::responseInfo(); }

protected:
    void present(std::function<void(const AdReward&)> onReward) {
        detail::LocalFullScreen::present(this->weak_from_this(), std::move(onReward));
    }
};

}  // namespace services
