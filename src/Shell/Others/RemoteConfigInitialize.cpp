/*
 * Brings the remote service up in a coroutine, fetches, and reports each completed fetch in the
 * log. StartService waits on the task that InitializeRemoteConfigAsync completes from its
 * callbacks, and only then subscribes ApplyRemoteConfig and fetches. Nothing here writes to the
 * settings store.
 */
#include "Shell/Others/RemoteConfigInitialize.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/App.h"
#include "Engine/core/Log.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

namespace {

// Indexed by the number of response.origin, so the lines must stay in the order of
// services::ConfigOrigin.
constexpr std::array<std::string_view, 3> kOriginLines{
    "No settings loaded this session and no local cache file exists; using default values.",
    "No settings loaded this session; using cached values from a previous session.",
    "New settings loaded this session; update values accordingly.",
};

}  // namespace

services::RemoteConfig& RemoteConfigInitialize::remote() const { return services::hub(world()).remoteConfig(); }

services::Task RemoteConfigInitialize::InitializeRemoteConfigAsync() {
    services::Task done;
    eng::Ref<RemoteConfigInitialize> self(this);
    remote().initializeServices().then([self, done](const services::Task& init) mutable {
        // The callback may run after this component is gone, so it holds a Ref and tests it before
        // use. An initialisation error takes precedence over the missing component in the message.
        if (init.failed() || !self) return done.fail(init.failed() ? init.error() : "the bootstrap is gone");
        if (self->remote().isSignedIn()) return done.succeed();
        // This callback captures only the task, so it needs no check that the component still
        // exists.
        self->remote().signInAnonymously().then([done](const services::Task& signIn) mutable {
            if (signIn.failed())
                done.fail(signIn.error());
            else
                done.succeed();
        });
    });
    return done;
}

eng::Sequence RemoteConfigInitialize::StartService() {
    // Offline, the start is skipped but the subscription and the fetch still follow. Online, a
    // failed start ends the routine before either.
    if (app().reachability() != eng::Reachability::NotReachable) {
        services::Task started = InitializeRemoteConfigAsync();
        co_await services::finished(started);
        if (started.failed()) co_return;
    }
    remote().fetchCompleted.add(*this,
                                [this](const services::FetchResponse& response) { ApplyRemoteConfig(response); });
    services::Task fetched = remote().fetch(userAttributes{}, appAttributes{});
    co_await services::finished(fetched);
}

void RemoteConfigInitialize::ApplyRemoteConfig(const services::FetchResponse& response) {
    const auto index = size_t(response.origin);
    // Guards the table lookup: an origin numbered 3 or more is ignored, without a log line.
    if (index >= kOriginLines.size()) return;
    eng::log::info("{}", kOriginLines[index]);
    if (response.origin != services::ConfigOrigin::Remote) return;
    // The attribution key is a secret: the configuration goes to the log with its value masked.
    eng::log::info("{}", remote().toJson({std::string(keys::SolarKey.name)}));
}
