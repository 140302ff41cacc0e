// Network B's banner and medium rectangle. The manager initialises them and nothing in play drives them further; a
// load walks the identifiers and stops for good past the last one. Their events are global to the format and are
// not told apart by identifier. The two members differ only in the rules below and in the names of their handlers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Ads/units/AbstractAd.h"
#include "Services/AdNetworkB.h"
#include "Services/AdTypes.h"
#include "Services/Event.h"

// Network B's places for a view; each stands for one of the services' positions.
enum class MaxViewPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

class MaxViewAd : public AbstractAd {
public:
    struct Rules {
        AdType type;
        services::AdFormat format;
        std::string_view emptyList;
        std::string_view loading;  // followed by the identifier
        std::string_view loaded;   // followed by the identifier
        std::string_view hiding;   // empty: hides without a line
        std::string_view destroying;
    };

    void InitializeAd() override;
    void LoadAd() override;
    void ShowAd() override;
    void HideAd() override;
    void DestroyAd() override;
    void UpdateScript() override;
    void onDestroy() override;

    void SubscribeToAdLoadEvents();
    void SubscribeToPersistentBannerEvents();
    void UnsubscribeFromAdLoadEvents();
    void UnsubscribeFromPersistentBannerEvents();

protected:
    template <class... Args>
    using Handler = void (MaxViewAd::*)(Args...);
    // The member's event handlers, named as its format's events. The shared subscription calls them.
    struct Handlers {
        Handler<const std::string&, const services::AdInfo&> loaded;
        Handler<const std::string&, const services::ErrorInfo&> loadFailed;
        Handler<const std::string&, const services::AdInfo&> clicked;
        Handler<const std::string&, const services::AdInfo&> revenuePaid;
        Handler<const std::string&, const services::AdInfo&> expanded;
        Handler<const std::string&, const services::AdInfo&> collapsed;
    };
    // A member's own handler as an entry of its table.
    template <class Member, class... Args>
    static constexpr Handler<Args...> handler(void (Member::*h)(Args...)) {
        return static_cast<Handler<Args...>>(h);
    }

    MaxViewAd(const Rules& rules, const Handlers& handlers) : rules_(rules), handlers_(handlers) {}

    // The member's own position field.
    virtual MaxViewPosition viewPosition() const = 0;
    // Whether a loaded view shows itself at once.
    virtual bool showsOnLoad() const { return false; }

    // The steps that both members' handlers share. They do not look at the identifier.
    void onLoaded(const std::string& adUnitId);
    void onLoadFailed(const std::string& adUnitId, const services::ErrorInfo& errorInfo);
    // Reports the impression to analytics.
    void onRevenuePaid(const services::AdInfo& adInfo);

private:
    services::AdNetworkB& network() const;
    services::AdNetworkB::ViewEvents& events() const;

    const Rules& rules_;
    const Handlers& handlers_;
    std::vector<std::vector<services::Subscription>> loadGroups_;
    std::vector<std::vector<services::Subscription>> persistentGroups_;
};
