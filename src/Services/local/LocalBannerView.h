// A network-A view on this machine: a place in the ad overlay that shows one of our own ads once loaded.
#pragma once

#include <memory>
#include <string>

#include "Services/AdNetworkA.h"

namespace services {

class LocalNetworkA;

class LocalBannerView : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    // Kept past its network (a caller may hold it longer), it does nothing.
    LocalBannerView(LocalNetworkA& network, std::string adUnitId, AdSize size, AdPosition position);
    ~LocalBannerView() override;

    void load() override;
    void show() override;
    void hide() override;
    void destroy() override;
    ResponseInfo responseInfo() const override;

    bool destroyed() const { return destroyed_; }
    // On screen now: loaded, shown and not destroyed.
    bool drawn() const;

private:
    LocalNetworkA& network_;
    std::weak_ptr<int> alive_;
    std::string adUnitId_;
    AdSize size_;
    int view_ = 0;
    int creative_ = -1;
    bool destroyed_ = false;
};

}  // namespace services
