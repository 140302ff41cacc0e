/*
 * Runs one medium-rectangle view at the top right, from creation through load, show and hide to
 * destruction. A load request makes a view only while none is held and AdVanish reads as false;
 * creating it attaches the handlers and starts the network load at once. Showing and hiding act on
 * the held view and do nothing without one. The handlers do no more than log, so after a failed
 * load further load requests do nothing until the view is destroyed.
 */
#include "Ads/units/AdmobBigBannerLight.h"

#include "Engine/core/Log.h"
#include "Services/AdConfig.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

namespace {
// Gives the first configured identifier: "a" for a list of "a" and "b". An empty list gives an
// empty string, because front() on an empty vector is undefined.
std::string configuredId() {
    const auto& ids = services::AdConfig::project().adUnits("AdmobBigBannerLight");
    return ids.empty() ? std::string() : ids.front();
}
}  // namespace

AdmobBigBannerLight::AdmobBigBannerLight() : _BigbanneradUnitId(configuredId()) {}

void AdmobBigBannerLight::start() {
    Instance = eng::Ref<AdmobBigBannerLight>(this);
    _BigbanneradUnitId = configuredId();
}

void AdmobBigBannerLight::LoadBigBannerAd() {
    if (keys::isFalse(settings(), keys::AdVanish) && !_bigbannerViewLight) CreateBigBannerView();
}

void AdmobBigBannerLight::CreateBigBannerView() {
    if (_bigbannerViewLight) DestroyBigBannerAd();
    _bigbannerViewLight = services::hub(world()).networkA().createBannerView(
        _BigbanneradUnitId, services::AdSize::MediumRectangle, services::AdPosition::TopRight);
    if (!_bigbannerViewLight) return;
    // The handlers go on before load(), so an outcome reported during the call is still heard.
    ListenBigToAdEvents();
    _bigbannerViewLight->load();
}

void AdmobBigBannerLight::ShowBigBannerAd() {
    // Showing looks at removeAds and ShowBothBig, loading only at AdVanish, so a view can be
    // loaded and still be refused here.
    if (settings().get(keys::removeAds) != 0 || !keys::isTrue(settings(), keys::ShowBothBig) || !_bigbannerViewLight)
        return;
    eng::log::info("Showing banner view.");
    _bigbannerViewLight->show();
}

void AdmobBigBannerLight::HideBigBannerAd() {
    if (!_bigbannerViewLight) return;
    eng::log::info("Hiding banner view.");
    _bigbannerViewLight->hide();
}

void AdmobBigBannerLight::DestroyBigBannerAd() {
    if (!_bigbannerViewLight) return;
    eng::log::info("Destroying Big banner view.");
    _bigbannerViewLight->destroy();
    // The empty pointer is what lets LoadBigBannerAd create a view again.
    _bigbannerViewLight.reset();
}

void AdmobBigBannerLight::ListenBigToAdEvents() {
    services::BannerView& view = *_bigbannerViewLight;
    // The handlers read the view through the unit, which may have replaced it: a destroyed view raises nothing.
    view.loaded.add(*this, [this] {
        eng::log::info("Big Banner view loaded an ad with response : {}",
                       _bigbannerViewLight ? _bigbannerViewLight->responseInfo().description : std::string());
    });
    view.loadFailed.add(*this, [](const services::AdError& error) {
        eng::log::error("Big Banner view failed to load an ad with error : {}", error.message);
    });
    view.paid.add(*this, [](const services::AdValue&) {});
    view.impression.add(*this, [] { eng::log::info("Big Banner view recorded an impression."); });
    view.clicked.add(*this, [] { eng::log::info("Big Banner view was clicked."); });
    view.opened.add(*this, [] { eng::log::info("Big Banner view full screen content opened."); });
    view.closed.add(*this, [] { eng::log::info("Big Banner view full screen content closed."); });
}

void AdmobBigBannerLight::LogBigResponseInfo() const {
    if (_bigbannerViewLight) eng::log::info("{}", _bigbannerViewLight->responseInfo().description);
}
