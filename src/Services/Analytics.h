// The analytics service: a dependency check at start, a collection switch, and named events with up to six string
// or double parameters. The local service (local/LocalAnalytics.h) keeps them in a file in the data folder.
// Called by: FirebaseSetup (the analytics bridge) and the main menu.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
};

class Analytics {
public:
    static constexpr size_t kMaxParameters = 6;

    virtual ~Analytics() = default;
    // Checks, and where it can fixes, what the service needs; `done` gets the status on a later frame.
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // While off, events are dropped. On at start.
    virtual void setCollectionEnabled(bool on) = 0;
    // Parameters past the sixth are dropped with a warning.
    virtual void logEvent(std::string_view name, std::vector<Parameter> parameters = {}) = 0;
};

}  // namespace services
