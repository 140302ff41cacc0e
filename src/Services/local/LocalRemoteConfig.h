// The remote-config service on this machine: a fetch reads the remote values file (a JSON object of keys to values)
// and keeps a copy in "remote-cache.json" of the data folder. A fetch whose file is missing or damaged fails with one
// warning and answers the cache of an earlier run (origin Cached) or nothing (Default). The cache is read at start,
// so the getters answer it before any fetch.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "Services/RemoteConfig.h"

namespace services {

class ServiceHub;

class LocalRemoteConfig : public RemoteConfig {
public:
    LocalRemoteConfig(ServiceHub& hub, std::filesystem::path remoteFile, std::filesystem::path dataDir);
    ~LocalRemoteConfig() override;

    const std::filesystem::path& remoteFile() const { return remoteFile_; }
    std::filesystem::path cacheFile() const;

    Task initializeServices() override;
    Task signInAnonymously() override;
    bool isSignedIn() const override { return signedIn_; }
    Task fetch(Attributes user, Attributes app) override;
    ConfigOrigin origin() const override { return origin_; }

    bool getBool(std::string_view key, bool fallback) const override;
    int getInt(std::string_view key, int fallback) const override;
    float getFloat(std::string_view key, float fallback) const override;
    std::string getString(std::string_view key, std::string fallback) const override;
    std::string toJson(const std::vector<std::string>& secretKeys) const override;

    // The server's side, for tests and playtests: a value that every later fetch brings, over the file's.
    using Served = std::variant<bool, int, std::string>;
    void serve(std::string key, Served value);

private:
    struct Values;
    void completeFetch(Task task);
    void warnOnce(const std::string& message);
    void writeCache();

    ServiceHub& hub_;
    std::filesystem::path remoteFile_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Values> values_;
    std::unique_ptr<Values> served_;
    ConfigOrigin origin_ = ConfigOrigin::Default;
    bool hasCache_ = false;
    bool initialized_ = false;
    bool signedIn_ = false;
    std::string lastWarning_;
};

}  // namespace services
