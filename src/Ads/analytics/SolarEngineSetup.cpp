/*
 * Starts the attribution SDK and reports ad revenue to it. InitSDK hands over the key, then a
 * configuration whose callbacks only log their results. Each paid impression from either network
 * is turned into a common record, with its revenue scaled to a thousand impressions, and is sent
 * at once; no check is made here that initialisation has finished.
 */
#include "Ads/analytics/SolarEngineSetup.h"

#include "Engine/core/Log.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

services::Attribution& SolarEngineSetup::sdk() const { return services::hub(world()).attribution(); }

void SolarEngineSetup::InitSDK() {
    // An empty key (the bootstrap has not seeded it yet) goes to the SDK unchanged.
    const std::string appKey = settings().get(keys::SolarKey);
    // The early call comes before initialize and uses the same key, read once so that the two
    // cannot differ.
    sdk().preInitialize(appKey);

    services::AttributionConfig config;
    config.logEnabled = true;
    // Both callbacks must be set before the configuration is moved into initialize below.
    config.onAttribution = services::guard<int, const std::map<std::string, std::string>&>(
        *this, [this](int errorCode, const std::map<std::string, std::string>& attribution) {
            attSuccessCallback(errorCode, attribution);
        });
    config.onInitCompleted = services::guard<int>(*this, [this](int code) { initSuccessCallback(code); });

    services::AttributionRemoteConfig remoteConfig;
    remoteConfig.enabled = true;
    remoteConfig.mergeType = 0;
    sdk().initialize(appKey, std::move(config), std::move(remoteConfig));
}

void SolarEngineSetup::attSuccessCallback(int errorCode, const std::map<std::string, std::string>& attribution) {
    if (errorCode != 0) {
        eng::log::info("Attribution failed with error code {}", errorCode);
        return;
    }
    std::string text;
    // The separator is left out only while the text is empty. Entries a=1 and b=2 become "a: 1, b:
    // 2", in key order because std::map is sorted.
    for (const auto& [key, value] : attribution) text += (text.empty() ? "" : ", ") + key + ": " + value;
    // Doubled braces print as single ones, so the result reads {a: 1, b: 2}.
    eng::log::info("Attribution data: {{{}}}", text);
}

void SolarEngineSetup::initSuccessCallback(int code) {
    eng::log::info("Attribution SDK initialised with code {}", code);
}

namespace {

services::AdImpression maxRecord(const services::AdInfo& adInfo, AdType adType) {
    services::AdImpression r;
    r.ad_platform = adInfo.networkName;
    r.mediation_platform = "max";
    r.ad_appid = adInfo.adUnitIdentifier;
    r.ad_id = adInfo.networkPlacement;
    r.ad_type = int(adType);
    // Revenue is for one impression and the record wants it per thousand: 0.002 becomes 2.
    r.ad_ecpm = adInfo.revenue * 1000;
    r.currency_type = "USD";
    r.is_rendered = true;
    return r;
}

services::AdImpression admobRecord(const services::ResponseInfo& adResponseInfo, const services::AdValue& adValue,
                                   AdType adType, const std::string& appId) {
    services::AdImpression r;
    r.ad_platform = adResponseInfo.adSourceName;
    r.mediation_platform = "ad_mob";
    r.ad_appid = appId;
    r.ad_id = adResponseInfo.adSourceId;
    r.ad_type = int(adType);
    // A micro is a millionth of the currency unit, so per-thousand revenue is micros / 1,000,000 *
    // 1000, or micros / 1000: 2500 gives 2.5. The cast comes first to keep the fraction.
    r.ad_ecpm = double(adValue.valueMicros) / 1000;
    // The currency comes with the value here, whereas maxRecord always writes USD.
    r.currency_type = adValue.currencyCode;
    r.is_rendered = true;
    return r;
}

}  // namespace

void SolarEngineSetup::LogAdImpressionForMax(const services::AdInfo& adInfo, AdType adType) {
    eng::log::info("Reporting an ad impression to the attribution SDK");
    sdk().trackAdImpression(maxRecord(adInfo, adType));
}

void SolarEngineSetup::LogAdImpressionForAdmob(const services::ResponseInfo& adResponseInfo,
                                               const services::AdValue& adValue, AdType adType) {
    // This record carries the app id from the ad configuration, where maxRecord puts the ad unit's
    // identifier in the same field.
    const std::string appId = services::hub(world()).adConfig().setting("networkAAppId");
    sdk().trackAdImpression(admobRecord(adResponseInfo, adValue, adType, appId));
}
