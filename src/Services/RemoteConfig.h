// The remote-config service: services initialisation and anonymous sign-in, a fetch with (empty) user and app
// attributes, a fetch-completed event carrying where the values came from, and typed getters that work at any
// time: the last fetched or cached value, else the reader's default, which a value of another type also gives.
// The local service (local/LocalRemoteConfig.h) reads a JSON file and keeps a cache in the data folder.
// Called by: the remote-settings bootstrap (AdsInitialization, RemoteConfigInitialize), the device tier, the
// offline watchdog, the loading bar and the high-priority ad units.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Services/Event.h"
#include "Services/Task.h"

namespace services {

// Default: nothing fetched and no cache; Cached: values kept from an earlier run; Remote: fresh values.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };
inline constexpr std::array<std::string_view, 3> kConfigOriginNames{"Default", "Cached", "Remote"};
constexpr std::string_view name(ConfigOrigin o) { return kConfigOriginNames[size_t(o)]; }

struct FetchResponse {
    ConfigOrigin origin = ConfigOrigin::Default;
};

// The user and app attributes of a fetch; the game sends none.
struct Attributes {};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual Task initializeServices() = 0;
    virtual Task signInAnonymously() = 0;
    virtual bool isSignedIn() const = 0;

    // Raises fetchCompleted on a later frame, then completes the task. A fetch that brings nothing fresh still
    // completes, with origin Cached or Default.
    virtual Task fetch(Attributes user = {}, Attributes app = {}) = 0;
    Event<const FetchResponse&> fetchCompleted;
    // Where the values now answered came from; Default before any fetch has completed.
    virtual ConfigOrigin origin() const = 0;

    virtual bool getBool(std::string_view key, bool fallback) const = 0;
    virtual int getInt(std::string_view key, int fallback) const = 0;
    virtual float getFloat(std::string_view key, float fallback) const = 0;
    virtual std::string getString(std::string_view key, std::string fallback) const = 0;

    // The values now answered as JSON text, for the log, with the values of `secretKeys` masked.
    virtual std::string toJson(const std::vector<std::string>& secretKeys) const = 0;
};

}  // namespace services
