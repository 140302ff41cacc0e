/*
 * Turns the enumerations into text and does the set-up work that ad units share: reading
 * identifiers from a file and giving a unit its identity and object name. OnValidate fills an
 * empty list through AssignIds, which keeps the trimmed lines that isAdUnitId accepts.
 */
#include "Ads/units/AbstractAd.h"

#include <fstream>

#include "Engine/core/Log.h"
#include "Engine/scene/Object.h"

namespace {

// These tables are indexed by enumeration value, so their order must follow the header: MREC,
// value 9, is the tenth type name.
constexpr std::array<std::string_view, 2> kNetworkNames{"Admob", "AppLovinMax"};
constexpr std::array<std::string_view, 12> kTypeNames{"RewardedVideo", "Splash", "Interstitial", "FullscreenVideo",
                                                      "Banner",        "Native", "NativeVideo",  "BannerMPU",
                                                      "InstreamVideo", "MREC",   "AppOpen",      "Other"};
constexpr std::array<std::string_view, 3> kPriorityNames{"Hi", "Lo", "None"};
constexpr std::array<std::string_view, 3> kBannerFunctionNames{"Show", "Hide", "Destroy"};

template <class E, size_t N>
std::string lookup(const std::array<std::string_view, N>& names, E value) {
    // Signed, so that a negative value also fails the range test before the cast to size_t.
    const int i = int(value);
    return i >= 0 && i < int(N) ? std::string(names[size_t(i)]) : std::to_string(i);
}

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const size_t first = s.find_first_not_of(space);
    // Without this test a blank line would make substr throw. The returned view points into the
    // caller's text and must not outlive it.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

bool isAdUnitId(std::string_view id) {
    return id.size() == 16 || (id.size() == 38 && id.find("ca-app-pub") != std::string_view::npos);
}

}  // namespace

std::string nameOf(MediationNetwork n) { return lookup(kNetworkNames, n); }
std::string nameOf(AdType t) { return lookup(kTypeNames, t); }
std::string nameOf(AdPriority p) { return lookup(kPriorityNames, p); }
std::string nameOf(BannerFunctionToExecute f) { return lookup(kBannerFunctionNames, f); }

void AbstractAd::OnValidate() {
    if (enableThisAd && !idsPath.empty() && adIds.empty()) AssignIds();
}

void AbstractAd::Log(std::string_view message) const {
    if (debugAd) eng::log::info("{}", message);
}

std::string AbstractAd::withNames(std::string_view pattern) const {
    // The pattern is known only at run time, hence fmt::runtime; it may leave arguments out, but a
    // malformed one throws.
    return fmt::format(fmt::runtime(pattern), nameOf(mediationNetwork), nameOf(adType), nameOf(adPriority));
}

void AbstractAd::AssignIds() {
    // Cleared before the file is opened, so an unreadable file leaves the list empty, not as it
    // was.
    adIds.clear();
    std::ifstream file(idsPath);
    if (!file) {
        eng::log::error("cannot read the ad identifier file \"{}\"", idsPath);
        return;
    }
    for (std::string line; std::getline(file, line);) {
        // A file written on another system may end its lines with a carriage return; that is not part of the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view id = trimmed(line);
        if (!isAdUnitId(id)) continue;
        eng::log::info("Banner ID Added To List : {}", line);
        adIds.emplace_back(id);
    }
}

void AbstractAd::applyIdentity(MediationNetwork network, AdType type, AdPriority priority) {
    if (!enableThisAd) return;
    // The three fields must be set before withNames reads them: network A's high-priority Splash
    // unit becomes "Admob_Splash_Hi", its Banner "Admob_Banner".
    mediationNetwork = network;
    adType = type;
    adPriority = priority;
    const bool banner = type == AdType::Banner || type == AdType::MREC;
    object().name = banner ? withNames("{0}_{1}") : withNames("{0}_{1}_{2}");
}
