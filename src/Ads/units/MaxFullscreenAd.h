// The shared walk of network B's full-screen units (the interstitial, rewarded and app-open pairs): each loads the
// identifiers of its list in order, moves on to the next one a short delay after a failed load or show, goes back to
// the first after one of its ads has closed, and stops for the run once the list is used up. The members differ only
// in the rules below, and in what their family does when an ad is displayed, closes, pays or rewards.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Ads/units/AbstractAd.h"
#include "Services/AdNetworkB.h"
#include "Services/AdTypes.h"
#include "Services/Event.h"

class HybridAdManager;

class MaxFullscreenAd : public AbstractAd {
public:
    // A test that a load must pass after the remote switch and the initialisation test.
    enum class Gate { None, Online, NotRemoved };

    struct Rules {
        AdType type;
        AdPriority priority;
        services::AdFormat format;
        std::string_view remoteSwitch;  // empty: loads without one
        std::array<Gate, 2> gates;      // in the order they are made
        bool logsEmptyList;
        std::string_view loading;  // "{0} {1} {2}" the names, "{3}" the identifier
        std::string_view loaded;   // followed by the identifier
        bool showChecksRemoved;
        std::string_view showRefused;
        bool validatesFirst;  // the naming tool fills an empty list from the identifier file first
    };

    void InitializeAd() override;
    void LoadAd() override;
    void ShowAd() override;
    void UpdateScript() override;
    void onDestroy() override;

    void SubscribeToAdLoadEvents();
    void UnsubscribeFromAdLoadEvents();
    void SubscribeToPersistentEvents();
    void UnsubscribeFromPersistentEvents();

protected:
    explicit MaxFullscreenAd(const Rules& rules);

    // The family's steps. The base has already checked that the identifier is one of this unit's.
    virtual void displayed(const services::AdInfo&) {}
    virtual void closed() {}
    virtual void revenuePaid(const services::AdInfo& adInfo);
    virtual void rewardReceived() {}

    bool owns(const std::string& adUnitId) const;
    HybridAdManager& manager() const;
    services::AdNetworkB& network() const;
    void setFullScreenFlag(bool on) const;

    const Rules& rules_;

private:
    using Group = std::vector<services::Subscription>;

    services::AdNetworkB::FullScreenEvents& events() const;
    bool passes(Gate gate) const;
    void onLoaded(const std::string& adUnitId);
    void onLoadFailed(const std::string& adUnitId, const services::ErrorInfo& errorInfo);
    void onDisplayFailed(const std::string& adUnitId, const services::ErrorInfo& errorInfo);
    void onHidden(const std::string& adUnitId);
    void moveOnAfterFailure();
    std::string names(std::string_view pattern, const std::string& id = {}, const std::string& error = {}) const;

    // Each subscription adds one registration of every handler of its group; each unsubscription takes one away.
    std::vector<Group> loadGroups_;
    std::vector<Group> persistentGroups_;
};
