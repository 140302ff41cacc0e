// The two identifiers of a stand-alone network-A unit: the configured pair, or the network's test identifier twice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Services/AdConfig.h"

namespace units {

inline void writeTwoIds(std::vector<std::string>& list, bool testAds, std::string_view unit,
                        services::AdFormat format) {
    const services::AdConfig& config = services::AdConfig::project();
    const std::vector<std::string>& configured = config.adUnits(unit);
    if (list.size() < 2) list.resize(2);
    for (size_t i = 0; i < 2; ++i)
        list[i] = testAds ? config.testAdUnit(format) : i < configured.size() ? configured[i] : std::string();
}

}  // namespace units
