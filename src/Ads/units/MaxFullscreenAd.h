// The shared walk of network B's full-screen units (the interstitial, rewarded and app-open pairs): each loads the
// identifiers of its list in order, moves on to the next one a short delay after a failed load or show, goes back to
// the first after one of its ads has closed, and stops for the run once the list is used up. The members differ only
// in the rules below, and in their family's handlers: what it does when an ad is displayed, closes, pays or rewards.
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
    template <class... Args>
    using Handler = void (MaxFullscreenAd::*)(Args...);
    // The family's event handlers, named as its network's events. The shared subscription calls them.
    struct Handlers {
        Handler<const std::string&, const services::AdInfo&> loaded;
        Handler<const std::string&, const services::ErrorInfo&> loadFailed;
        Handler<const std::string&, const services::AdInfo&> displayed;  // null: the family listens to none
        Handler<const std::string&, const services::ErrorInfo&, const services::AdInfo&> displayFailed;
        Handler<const std::string&, const services::AdInfo&> clicked;
        Handler<const std::string&, const services::AdInfo&> hidden;
        Handler<const std::string&, const services::AdInfo&> revenuePaid;
        Handler<const std::string&, const services::Reward&, const services::AdInfo&> receivedReward;  // rewarded only
    };
    // A family's own handler as an entry of its table.
    template <class Family, class... Args>
    static constexpr Handler<Args...> handler(void (Family::*h)(Args...)) {
        return static_cast<Handler<Args...>>(h);
    }

    MaxFullscreenAd(const Rules& rules, const Handlers& handlers) : rules_(rules), handlers_(handlers) {}

    // The steps that every family's handlers share. Each ignores an identifier that is not one of this unit's; those
    // that return a bool tell whether the identifier was the unit's, so that the family's own steps follow.
    void onLoaded(const std::string& adUnitId);
    void onLoadFailed(const std::string& adUnitId, const services::ErrorInfo& errorInfo);
    void onDisplayFailed(const std::string& adUnitId, const services::ErrorInfo& errorInfo);
    bool onHidden(const std::string& adUnitId);
    // Reports the impression to analytics.
    bool onRevenuePaid(const std::string& adUnitId, const services::AdInfo& adInfo);

    bool owns(const std::string& adUnitId) const;
    HybridAdManager& manager() const;
    services::AdNetworkB& network() const;
    void setFullScreenFlag(bool on) const;

    const Rules& rules_;

private:
    using Group = std::vector<services::Subscription>;

    services::AdNetworkB::FullScreenEvents& events() const;
    bool passes(Gate gate) const;
    void moveOnAfterFailure();
    std::string names(std::string_view pattern, const std::string& id = {}, const std::string& error = {}) const;

    const Handlers& handlers_;
    // Each subscription adds one registration of every handler of its group; each unsubscription takes one away.
    std::vector<Group> loadGroups_;
    std::vector<Group> persistentGroups_;
};
