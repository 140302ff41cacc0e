// The attribution service: a pre-initialisation with the app key, an initialisation with a configuration and a
// remote-config configuration and two callbacks, and ad-impression records. The app key is a secret: no service
// logs or writes it in the clear. The local service (local/LocalAttribution.h) keeps records in the data folder.
// Called by: SolarEngineSetup (the analytics bridge).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace services {

struct AttributionConfig {
    bool logEnabled = true;
    bool debugMode = false;
    bool gdprArea = false;
    bool adPersonalization = false;
    bool adUserData = false;
    bool report2G = false;
    bool coppa = false;
    bool kidsApp = false;
    bool delayDeepLink = false;
    int authorizationWaitingInterval = 0;
    std::string socialAppId;
    // The attribution result: an error code (0 for success) and the attribution data. On a later frame.
    std::function<void(int errorCode, const std::map<std::string, std::string>& attribution)> onAttribution;
    // Initialisation completed, with its code (0 for success). On a later frame.
    std::function<void(int code)> onInitCompleted;
};

struct AttributionRemoteConfig {
    bool enabled = true;
    int mergeType = 0;
    std::map<std::string, std::string> customIdProperties;
};

struct AdImpression {
    std::string ad_platform;
    std::string mediation_platform;
    std::string ad_appid;
    std::string ad_id;
    int ad_type = 0;
    double ad_ecpm = 0;
    std::string currency_type = "USD";
    bool is_rendered = true;
    std::map<std::string, std::string> customProperties;
    std::string checkId;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void preInitialize(const std::string& appKey) = 0;
    virtual void initialize(const std::string& appKey, AttributionConfig config,
                            AttributionRemoteConfig remoteConfig) = 0;
    virtual void trackAdImpression(const AdImpression& record) = 0;
};

// A secret as it may be shown: never its characters.
std::string masked(std::string_view secret);

}  // namespace services
