// What the local networks say an impression earned: small made-up figures in US dollars, fixed per format so that a
// run repeats exactly.
#pragma once

#include <array>

#include "Services/AdTypes.h"

namespace services {

// In AdFormat order: banner, medium rectangle, interstitial, rewarded, app-open.
inline constexpr std::array<double, 5> kRevenueUsd{0.0003, 0.0006, 0.0021, 0.0045, 0.0018};

constexpr double revenueOf(AdFormat f) { return kRevenueUsd[size_t(f)]; }

// The name both local networks give as the source that filled an ad.
inline constexpr const char* kLocalSource = "CityAds";

}  // namespace services
