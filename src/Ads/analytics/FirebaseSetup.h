// The bridge to the analytics service. It starts the service once, loads the next start-up scene two seconds after
// the dependency check, and sends the ad units' plain events and network B's revenue as "ad_impression". No event
// leaves while the init flag is false.
// Scene data: `isInit` false to run the set-up (true, the default, skips it and lets every event through), and
// `nextSceneName`, the scene to load after the check.
#pragma once

#include <string>

#include "Ads/Managers/Singelton.h"
#include "Services/AdNetworkB.h"
#include "Services/Analytics.h"

class FirebaseSetup : public Singelton<FirebaseSetup> {
public:
    // The gate of every event, and the guard of the set-up: true skips it.
    bool isInit = true;
    // The service that passed its dependency check; kept, never read.
    services::Analytics* _app = nullptr;
    std::string nextSceneName;

    void start() override { Init(); }

    void Init();
    void LoadScene();
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);
    void LogEvent(const std::string& eventName, const services::Parameter& parameter);
    // Network B's revenue as "ad_impression", unless network A filled the ad. `adUnit` is not read.
    void LogAdImpressionForAppLovinMax(const std::string& adUnit, const services::AdInfo& impressionData);

private:
    void OnDependenciesChecked(services::DependencyStatus status);
    services::Analytics& analytics() const;
};
