// The analytics service on this machine: events become JSON lines in "analytics.jsonl" of the data folder, a file of
// bounded size. The last events are also kept in memory for tests.
#pragma once

#include <deque>
#include <filesystem>

#include "Services/Analytics.h"
#include "Services/local/JsonLinesFile.h"

namespace services {

class ServiceHub;

class LocalAnalytics : public Analytics {
public:
    struct Logged {
        std::string name;
        std::vector<Parameter> parameters;
    };
    static constexpr size_t kKeptInMemory = 256;

    LocalAnalytics(ServiceHub& hub, const std::filesystem::path& dataDir, size_t limitBytes);

    // What the next dependency check answers.
    void setDependencyStatus(DependencyStatus s) { status_ = s; }
    bool collectionEnabled() const { return collecting_; }
    const std::deque<Logged>& events() const { return events_; }
    const JsonLinesFile& file() const { return file_; }

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void setCollectionEnabled(bool on) override { collecting_ = on; }
    void logEvent(std::string_view name, std::vector<Parameter> parameters) override;

private:
    ServiceHub& hub_;
    JsonLinesFile file_;
    DependencyStatus status_ = DependencyStatus::Available;
    bool collecting_ = true;
    std::deque<Logged> events_;
};

}  // namespace services
