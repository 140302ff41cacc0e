/*
 * Writes each attribution call as one JSON line and keeps recent impressions in memory. initialize
 * decides success from the key alone, records the outcome and posts the callbacks through the hub;
 * impressions carry the resulting flag.
 */
#include "Services/local/LocalAttribution.h"

#include <nlohmann/json.hpp>

#include "Engine/scene/World.h"
#include "Services/ServiceHub.h"

namespace services {

namespace {

// One line without indentation, as JsonLinesFile needs. Invalid UTF-8 in a caller's string is
// replaced instead of throwing.
std::string dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// An empty data folder must give an empty path, which turns the file off; joining it with the name
// would write into the working directory.
LocalAttribution::LocalAttribution(ServiceHub& hub, const std::filesystem::path& dataDir, size_t limitBytes)
    : hub_(hub), file_(dataDir.empty() ? std::filesystem::path() : dataDir / "attribution.jsonl", limitBytes) {}

// Only recorded: initialize does not depend on this call.
void LocalAttribution::preInitialize(const std::string& appKey) {
    preInitialized_ = true;
    nlohmann::ordered_json line;
    line["time"] = hub_.world().app().now();
    line["record"] = "preinit";
    line["appKey"] = masked(appKey);
    file_.append(dump(line));
}

void LocalAttribution::initialize(const std::string& appKey, AttributionConfig config,
                                  AttributionRemoteConfig remoteConfig) {
    // A key the service could check would be its own format; here only an empty key is refused.
    const int code = appKey.empty() ? kInvalidKey : 0;
    // Set anew by each call, so an empty key after a good one leaves the service not initialized.
    initialized_ = code == 0;
    nlohmann::ordered_json line;
    line["time"] = hub_.world().app().now();
    line["record"] = "init";
    line["appKey"] = masked(appKey);
    line["code"] = code;
    line["logEnabled"] = config.logEnabled;
    line["debugMode"] = config.debugMode;
    line["gdprArea"] = config.gdprArea;
    line["adPersonalization"] = config.adPersonalization;
    line["adUserData"] = config.adUserData;
    line["report2G"] = config.report2G;
    line["coppa"] = config.coppa;
    line["kidsApp"] = config.kidsApp;
    line["delayDeepLink"] = config.delayDeepLink;
    line["authorizationWaitingInterval"] = config.authorizationWaitingInterval;
    line["remoteConfig"] = {{"enabled", remoteConfig.enabled}, {"mergeType", remoteConfig.mergeType}};
    file_.append(dump(line));
    // The callbacks are copied into the posted function because config ends with this call. It
    // captures no `this`, so it does not depend on the service still existing. The init result is
    // delivered before the attribution, and a refused key gives the same code to both, with no
    // attribution data.
    hub_.post([code, onInit = config.onInitCompleted, onAttribution = config.onAttribution] {
        if (onInit) onInit(code);
        if (onAttribution) {
            if (code == 0)
                onAttribution(0, {{"channel", "organic"}, {"campaign", "none"}});
            else
                onAttribution(code, {});
        }
    });
}

void LocalAttribution::trackAdImpression(const AdImpression& r) {
    nlohmann::ordered_json line;
    line["time"] = hub_.world().app().now();
    line["record"] = "ad_impression";
    line["ad_platform"] = r.ad_platform;
    line["mediation_platform"] = r.mediation_platform;
    line["ad_appid"] = r.ad_appid;
    line["ad_id"] = r.ad_id;
    line["ad_type"] = r.ad_type;
    line["ad_ecpm"] = r.ad_ecpm;
    line["currency_type"] = r.currency_type;
    line["is_rendered"] = r.is_rendered;
    line["customProperties"] = r.customProperties;
    line["checkId"] = r.checkId;
    // Impressions are accepted before a successful start too; this field tells them apart.
    line["initialized"] = initialized_;
    file_.append(dump(line));
    impressions_.push_back(r);
    // The oldest record goes once there are more than 256.
    if (impressions_.size() > kKeptInMemory) impressions_.pop_front();
}

}  // namespace services
