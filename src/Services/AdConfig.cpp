/*
 * Reads the ad settings from a JSON file into three tables keyed by name and answers lookups from
 * them. The project's own configuration is loaded on first use and shared from then on, while load
 * builds a separate one from any path. A missing or malformed file leaves the tables empty, and a
 * lookup that finds nothing returns an empty list or string.
 */
#include "Services/AdConfig.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "Engine/core/Log.h"

#ifndef BE_PROJECT_DIR
// Without a directory from the build, the file is sought relative to the working directory.
#define BE_PROJECT_DIR "."
#endif

namespace services {

namespace {

// The test identifiers' keys in the file, in AdFormat order.
constexpr std::array<std::string_view, 5> kTestKeys{"banner", "mrec", "interstitial", "rewarded", "appOpen"};

// adUnits returns a reference, so a miss needs an empty list that outlives the call.
const std::vector<std::string>& noUnits() {
    static const std::vector<std::string> none;
    return none;
}

}  // namespace

std::filesystem::path AdConfig::projectFile() {
    return std::filesystem::path(BE_PROJECT_DIR) / "config" / "ad-units.json";
}

const AdConfig& AdConfig::project() {
    // Loaded once per run, so later edits to the file show only after a restart.
    static const AdConfig config = load(projectFile());
    return config;
}

AdConfig AdConfig::load(const std::filesystem::path& file) {
    AdConfig c;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        eng::log::warn("The ad settings file {} is missing; no ad unit has an identifier", file.string());
        return c;
    }
    // The final false turns parse exceptions off; a failure comes back as a discarded value,
    // tested next.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        eng::log::warn("The ad settings file {} is not valid JSON; no ad unit has an identifier", file.string());
        return c;
    }
    if (auto units = j.find("units"); units != j.end() && units->is_object())
        for (auto& [name, list] : units->items()) {
            // A lone string becomes a list of one. The entry is made before the type check, so a
            // unit holding a number still exists, with an empty list.
            auto& ids = c.units_[name];
            if (list.is_string())
                ids.push_back(list.get<std::string>());
            else if (list.is_array())
                for (auto& id : list)
                    if (id.is_string()) ids.push_back(id.get<std::string>());
        }
    if (auto tests = j.find("testUnits"); tests != j.end() && tests->is_object())
        for (auto& [name, id] : tests->items())
            if (id.is_string()) c.tests_[name] = id.get<std::string>();
    if (auto settings = j.find("settings"); settings != j.end() && settings->is_object())
        for (auto& [name, value] : settings->items())
            if (value.is_string()) c.settings_[name] = value.get<std::string>();
    return c;
}

const std::vector<std::string>& AdConfig::adUnits(std::string_view unit) const {
    auto it = units_.find(unit);
    return it == units_.end() ? noUnits() : it->second;
}

std::string AdConfig::testAdUnit(AdFormat format) const {
    // The format's numeric value is the index, so a new format needs its key at the same position
    // in kTestKeys.
    auto it = tests_.find(kTestKeys[size_t(format)]);
    return it == tests_.end() ? std::string() : it->second;
}

std::string AdConfig::setting(std::string_view name) const {
    auto it = settings_.find(name);
    return it == settings_.end() ? std::string() : it->second;
}

}  // namespace services
