// Network A's banner and medium rectangle: each owns one view, destroying the old one before it makes a new one. A
// failed load moves to the next identifier with a fresh view; after the last one the failed view stays and the
// unit loads again only once that view has been destroyed. The two members differ only in the rules below.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Ads/units/AbstractAd.h"
#include "Services/AdNetworkA.h"
#include "Services/AdTypes.h"
#include "Services/Event.h"

class AdmobViewAd : public AbstractAd {
public:
    struct Rules {
        AdType type;
        services::AdSize size;
        std::string_view emptyList;
        std::string_view creating;
        std::string_view showing;  // empty: shows without a line
        std::string_view hiding;   // empty: hides without a line
        std::string_view destroying;
    };

    bool isTestAd = false;
    services::AdPosition adPosition;

    void InitializeAd() override;
    void LoadAd() override;
    void ShowAd() override;
    void HideAd() override;
    void DestroyAd() override;
    void UpdateScript() override;
    void CreateBannerView();
    std::string TestID() const;
    // Whether the unit holds a view, loaded or failed: callers show it when there is one and load when there is not.
    bool hasView() const { return const_cast<AdmobViewAd*>(this)->view() != nullptr; }

    void OnBannerLoaded();
    void OnBannerFailed(const services::AdError& error);
    void OnBannerPaid(const services::AdValue& value);

protected:
    AdmobViewAd(const Rules& rules, services::AdPosition position) : adPosition(position), rules_(rules) {}

    // The member's own view field.
    virtual std::shared_ptr<services::BannerView>& view() = 0;

private:
    void detachHandlers();

    const Rules& rules_;
    std::vector<services::Subscription> handlers_;
};
