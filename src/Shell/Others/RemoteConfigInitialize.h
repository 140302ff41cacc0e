// The other half of the remote-settings bootstrap: it starts the remote-config service (services initialisation and
// an anonymous sign-in, skipped while the device is offline), asks for a fetch of its own, and logs where each
// completed fetch took its values from. A failure in its start ends the start quietly.
// Scene data: put it beside AdsInitialization; nothing to set.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Sequence.h"
#include "Services/RemoteConfig.h"
#include "Services/Task.h"

class RemoteConfigInitialize : public eng::Component {
public:
    struct userAttributes : services::Attributes {};
    struct appAttributes : services::Attributes {};

    void start() override { run(StartService()); }

    // Services initialisation, then a sign-in unless already signed in. Fails when either fails.
    services::Task InitializeRemoteConfigAsync();
    void ApplyRemoteConfig(const services::FetchResponse& response);

private:
    eng::Sequence StartService();
    services::RemoteConfig& remote() const;
};
