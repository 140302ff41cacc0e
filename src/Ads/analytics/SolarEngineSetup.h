// The bridge to the attribution SDK. It starts the SDK with the app key that the settings store holds at that moment
// (a key fetched later takes effect at the next launch), and hands it the ad-impression records of the ad units.
// The key is a secret: it goes to the SDK and nowhere else, never to the log.
// Scene data: nothing to set. It should start after the remote-settings bootstrap has woken and seeded the key.
#pragma once

#include <map>
#include <string>

#include "Ads/Managers/Singelton.h"
#include "Ads/units/AbstractAd.h"
#include "Services/AdNetworkA.h"
#include "Services/AdNetworkB.h"
#include "Services/Attribution.h"

class SolarEngineSetup : public Singelton<SolarEngineSetup> {
public:
    void start() override { InitSDK(); }

    void InitSDK();
    void attSuccessCallback(int errorCode, const std::map<std::string, std::string>& attribution);
    void initSuccessCallback(int code);
    // Network B's impression: eCPM is the revenue per thousand.
    void LogAdImpressionForMax(const services::AdInfo& adInfo, AdType adType);
    // Network A's impression, for a caller that reports one; the ad value comes in millionths.
    void LogAdImpressionForAdmob(const services::ResponseInfo& adResponseInfo, const services::AdValue& adValue,
                                 AdType adType);

private:
    services::Attribution& sdk() const;
};
