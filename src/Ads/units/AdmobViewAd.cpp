/*
 * Loads, shows, hides and destroys one banner view, which the subclass stores and lends through
 * view(). InitializeAd must have set isInit before LoadAd or ShowAd gets past its checks. LoadAd
 * creates a view if none is held, renews the three handlers and starts the load; the outcome comes
 * back to OnBannerLoaded or OnBannerFailed. Priority picks the identifier and is read only when a
 * view is created, so moving to another one needs the old view destroyed first.
 */
#include "Ads/units/AdmobViewAd.h"

#include "Ads/Managers/InternetChecker.h"
#include "Engine/core/Log.h"
#include "Services/AdConfig.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

std::string AdmobViewAd::TestID() const { return services::AdConfig::project().testAdUnit(services::AdFormat::Banner); }

void AdmobViewAd::InitializeAd() {
    if (!adIds.empty() && enableThisAd)
        isInit = true;
    else
        eng::log::info("{}", withNames(rules_.emptyList));
}

void AdmobViewAd::CreateBannerView() {
    Log(withNames(rules_.creating));
    if (view()) DestroyAd();
    // at() throws when Priority is outside the list. In test mode only the requested identifier
    // changes: CurrAdId still holds the configured one.
    CurrAdId = adIds.at(size_t(Priority));
    view() =
        services::hub(world()).networkA().createBannerView(isTestAd ? TestID() : CurrAdId, rules_.size, adPosition);
}

void AdmobViewAd::LoadAd() {
    if (!isInit) {
        Log(withNames("{0} {1} {2} Load Called But This Ad Is Not Initialized."));
        return;
    }
    if (!InternetChecker::Instance(world()).IsInternetAvailable()) {
        Log(withNames("{0} {1} {2} Load Called But Internet Not Available"));
        return;
    }
    if (settings().get(keys::removeAds) == 1) {
        Log(withNames("{0} {1} {2} Load Called But Ads Removed."));
        return;
    }
    // A view that is already held loads again with the identifier it was created with, whatever
    // Priority says now.
    if (!view()) CreateBannerView();
    if (!view()) return;
    // A reused view keeps one set of handlers, so one failure moves the index on once.
    detachHandlers();
    handlers_ = {
        view()->loaded.add(*this, [this] { OnBannerLoaded(); }),
        view()->loadFailed.add(*this, [this](const services::AdError& error) { OnBannerFailed(error); }),
        view()->paid.add(*this, [this](const services::AdValue& value) { OnBannerPaid(value); }),
    };
    Log(withNames("Loading {0} {1}."));
    view()->load();
}

void AdmobViewAd::detachHandlers() {
    // The ids are read in the order LoadAd stored them: loaded, loadFailed, paid. This has to run
    // while their view is still held, so DestroyAd calls it before the reset.
    if (view() && handlers_.size() == 3) {
        view()->loaded.remove(handlers_[0]);
        view()->loadFailed.remove(handlers_[1]);
        view()->paid.remove(handlers_[2]);
    }
    handlers_.clear();
}

void AdmobViewAd::ShowAd() {
    if (settings().get(keys::removeAds) == 1 || !isInit) {
        Log(withNames("{0} {1} Show Called But Returned."));
        return;
    }
    if (!view()) {
        Log(withNames("{0} {1} is not ready yet."));
        return;
    }
    if (!rules_.showing.empty()) Log(withNames(rules_.showing));
    view()->show();
}

void AdmobViewAd::HideAd() {
    if (!view()) return;
    if (!rules_.hiding.empty()) Log(withNames(rules_.hiding));
    view()->hide();
}

void AdmobViewAd::DestroyAd() {
    if (!view()) return;
    detachHandlers();
    Log(withNames(rules_.destroying));
    view()->destroy();
    view().reset();
    AdReady = false;
}

void AdmobViewAd::OnBannerLoaded() {
    Priority = 0;
    AdReady = true;
    Log(withNames(" {0} {1} loaded an ad with response : ") + (view() ? view()->responseInfo().description : ""));
}

void AdmobViewAd::OnBannerFailed(const services::AdError& error) {
    AdReady = false;
    Log(withNames("{0} {1} failed to load an ad with error : ") + error.message);
    Priority += 1;
    // With three identifiers, the first two failures set Priority to 1 and 2 and each leads to a
    // new view. The third makes it 3, the list size, so it goes back to 0 and no load is
    // scheduled.
    if (Priority == int(adIds.size())) {
        // The failed view stays, and nothing reloads it until it is destroyed.
        Priority = 0;
        return;
    }
    // With the view gone, the delayed LoadAd has to create one, and so picks up the new Priority.
    DestroyAd();
    after(eng::Seconds(nextAdLoadDelay), &AbstractAd::LoadAd);
}

void AdmobViewAd::OnBannerPaid(const services::AdValue&) {}

void AdmobViewAd::UpdateScript() { applyIdentity(MediationNetwork::Admob, rules_.type, AdPriority::None); }
