// The base of every ad unit that the ad manager files: it holds the unit's identity (network, format, priority), its
// list of ad-unit identifiers and its load state, and the four enumerations that describe a unit. The manager only
// ever talks to a unit through this contract.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Component.h"

enum class MediationNetwork { Admob = 0, AppLovinMax = 1 };

enum class AdType {
    RewardedVideo = 0,
    Splash = 1,
    Interstitial = 2,
    FullscreenVideo = 3,
    Banner = 4,
    Native = 5,
    NativeVideo = 6,
    BannerMPU = 7,
    InstreamVideo = 8,
    MREC = 9,
    AppOpen = 10,
    Other = 11,
};

enum class AdPriority { Hi = 0, Lo = 1, None = 2 };

enum class BannerFunctionToExecute { Show = 0, Hide = 1, Destroy = 2 };

// Member names as they appear in log lines and object names. A value outside the enumeration names itself by number.
std::string nameOf(MediationNetwork n);
std::string nameOf(AdType t);
std::string nameOf(AdPriority p);
std::string nameOf(BannerFunctionToExecute f);

class AbstractAd : public eng::Component {
public:
    // "Enable this Ad if you want to use this Ad." A disabled unit does not initialise, so it loads nothing.
    bool enableThisAd = true;
    MediationNetwork mediationNetwork = MediationNetwork::AppLovinMax;
    AdType adType = AdType::Banner;
    AdPriority adPriority = AdPriority::Hi;
    bool isInit = false;
    // "Enable debug statements to show on console for this Ad. "
    bool debugAd = false;
    // "If an Ad id fails to load, delay for loading Ad on next id." Seconds, 0 to 3.
    float nextAdLoadDelay = 0.1f;
    // An identifier file that AssignIds reads while the scene is set up; unused at run time.
    std::string idsPath;
    std::vector<std::string> adIds;
    // The index into adIds of the identifier to load next (not an AdPriority).
    int Priority = 0;
    std::string CurrAdId;
    // The manager reads these two; only the unit writes them.
    bool AdReady = false;
    bool LoadingCycleRunning = false;

    virtual void InitializeAd() = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAd() = 0;
    virtual void HideAd() {}
    virtual void DestroyAd() {}
    // The set-up check: fills an empty list from the identifier file.
    virtual void OnValidate();

    // Writes at info level when debugAd is on.
    void Log(std::string_view message) const;
    // Fills "{0} {1} {2}" with the names of the unit's network, type and priority.
    std::string withNames(std::string_view pattern) const;

    // Set-up tools, run by the scene data before the run begins.
    // Refills adIds from the file at idsPath: 16-character lines (network B) and 38-character lines holding
    // "ca-app-pub" (network A), trimmed, in file order.
    void AssignIds();
    // Gives the unit its class's fixed identity and names its object after it.
    virtual void UpdateScript() = 0;

protected:
    // A member handler of `unit` as the callback of a service event.
    template <class Unit, class... Args>
    static auto calling(Unit* unit, void (Unit::*handler)(Args...)) {
        return [unit, handler](Args... args) { (unit->*handler)(args...); };
    }

    // The naming tool's common steps: nothing while the unit is disabled; otherwise the identity is set and the object
    // renamed "{0}_{1}_{2}", or "{0}_{1}" for banners and medium rectangles. Units that validate first call
    // OnValidate() before this.
    void applyIdentity(MediationNetwork network, AdType type, AdPriority priority);
};
