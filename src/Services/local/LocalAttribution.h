// The attribution service on this machine: its start and the ad-impression records become JSON lines in
// "attribution.jsonl" of the data folder, a file of bounded size. The app key is only ever written masked. It
// answers its two callbacks on a later frame: a started service reports success and an organic install.
#pragma once

#include <deque>
#include <filesystem>

#include "Services/Attribution.h"
#include "Services/local/JsonLinesFile.h"

namespace services {

class ServiceHub;

class LocalAttribution : public Attribution {
public:
    static constexpr int kInvalidKey = 101;
    static constexpr size_t kKeptInMemory = 256;

    LocalAttribution(ServiceHub& hub, const std::filesystem::path& dataDir, size_t limitBytes);

    bool preInitialized() const { return preInitialized_; }
    bool initialized() const { return initialized_; }
    const std::deque<AdImpression>& impressions() const { return impressions_; }
    const JsonLinesFile& file() const { return file_; }

    void preInitialize(const std::string& appKey) override;
    void initialize(const std::string& appKey, AttributionConfig config, AttributionRemoteConfig remoteConfig) override;
    void trackAdImpression(const AdImpression& record) override;

private:
    ServiceHub& hub_;
    JsonLinesFile file_;
    bool preInitialized_ = false;
    bool initialized_ = false;
    std::deque<AdImpression> impressions_;
};

}  // namespace services
