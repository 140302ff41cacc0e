// The ad-unit identifiers, the networks' test identifiers, the attribution key and the two web addresses, read from
// config/ad-units.json of the project. Units look their identifier lists up by their own class name.
// Called by: the ad units (identifier lists, test identifiers), SolarEngineSetup and the remote-settings bootstrap
// (the attribution key), and the consent and menu screens (the web addresses).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Services/AdTypes.h"

namespace services {

class AdConfig {
public:
    // The project's file, read once. A missing or damaged file is logged and leaves everything empty.
    static const AdConfig& project();
    static std::filesystem::path projectFile();
    static AdConfig load(const std::filesystem::path& file);

    // The identifiers of a unit, by its class name ("MaxInterstitialHi", "Admob_Rewarded"); empty when unknown.
    const std::vector<std::string>& adUnits(std::string_view unit) const;
    // Network A's test identifier for a format.
    std::string testAdUnit(AdFormat format) const;
    // A named setting: "attributionKey", "networkAAppId", "privacyPolicyUrl", "storePageUrl"; "" when unknown.
    std::string setting(std::string_view name) const;

    bool empty() const { return units_.empty() && settings_.empty(); }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> units_;
    std::map<std::string, std::string, std::less<>> tests_;
    std::map<std::string, std::string, std::less<>> settings_;
};

}  // namespace services
