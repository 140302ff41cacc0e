// Network A's app-open pair: each unit holds at most one loaded ad, walks its identifiers when a load fails, and after
// the last one starts again from the first at its next load, with no retry of its own. A shown ad reloads as it
// closes. The two members differ only in the rules below.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Ads/units/AbstractAd.h"
#include "Services/AdNetworkA.h"

class AdMobAppOpenAd : public AbstractAd {
public:
    enum class Check { Initialised, NotRemoved, Online };

    struct Rules {
        AdPriority priority;
        std::string_view remoteSwitch;  // empty: loads without one; read at every load
        std::array<Check, 3> checks;    // in the order they are made, after the switch
        std::string_view loading;
        std::string_view failed;  // "{0}" the index, "{1} {2} {3}" the names, "{4}" the error
        std::string_view loaded;  // followed by the response description
        bool showChecksInitialised;
        std::string_view showing;
        bool validatesFirst;
    };

    // Every index loads the network's test identifier for app-open ads.
    bool isTestAd = false;
    std::shared_ptr<services::AppOpenAd> _appOpenAd;

    void InitializeAd() override;
    void LoadAd() override;
    void ShowAd() override;
    void UpdateScript() override;
    void RegisterEventHandlers(services::AppOpenAd& ad);
    std::string TestID() const;

protected:
    explicit AdMobAppOpenAd(const Rules& rules) : rules_(rules) {}

private:
    bool passes(Check check) const;
    void onLoaded(std::shared_ptr<services::AppOpenAd> ad, const std::optional<services::AdError>& error);
    void setFullScreenFlag(bool on) const;

    const Rules& rules_;
};
