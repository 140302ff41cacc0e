/*
 * Turns each event into one JSON line for the file and a copy in a short in-memory queue, unless
 * collection is off. The dependency check answers through the hub's post rather than inside the
 * call.
 */
#include "Services/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "Engine/core/Log.h"
#include "Engine/scene/World.h"
#include "Services/ServiceHub.h"

namespace services {

LocalAnalytics::LocalAnalytics(ServiceHub& hub, const std::filesystem::path& dataDir, size_t limitBytes)
    : hub_(hub), file_(dataDir.empty() ? std::filesystem::path() : dataDir / "analytics.jsonl", limitBytes) {}

void LocalAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Copied now, so a later setDependencyStatus does not change an answer already on its way.
    const DependencyStatus status = status_;
    hub_.post([done = std::move(done), status] {
        if (done) done(status);
    });
}

void LocalAnalytics::logEvent(std::string_view name, std::vector<Parameter> parameters) {
    if (!collecting_) return;
    if (parameters.size() > kMaxParameters) {
        eng::log::warn("Analytics event {} has {} parameters; only the first {} are kept", name, parameters.size(),
                       kMaxParameters);
        parameters.resize(kMaxParameters);
    }
    nlohmann::ordered_json line;
    line["time"] = hub_.world().app().now();
    line["event"] = name;
    auto& params = line["parameters"] = nlohmann::ordered_json::object();
    // Parameters are keyed by name, so of two with the same name the file keeps the last value,
    // while events_ keeps both.
    for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    // Invalid UTF-8 is replaced; the default handler would throw.
    file_.append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    events_.push_back({std::string(name), std::move(parameters)});
    if (events_.size() > kKeptInMemory) events_.pop_front();
}

}  // namespace services
