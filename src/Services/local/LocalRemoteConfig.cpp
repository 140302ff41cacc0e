/*
 * Keeps one JSON object of values in memory, which the typed getters read and a successful fetch
 * replaces whole. The constructor fills it from the cache file if there is one. A fetch, finished
 * in completeFetch on the hub, reads the remote file, lays the served values over it and writes
 * the result to the cache. A failed fetch leaves the values as they were and sets the origin to
 * Cached or Default. A getter answers its fallback when the key is absent or its value has the
 * wrong type or does not fit.
 */
#include "Services/local/LocalRemoteConfig.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Engine/core/Log.h"
#include "Services/Attribution.h"
#include "Services/ServiceHub.h"

namespace services {

// Holds the JSON out of the header. It must stay an object, since the getters and the merge work
// by key.
struct LocalRemoteConfig::Values {
    nlohmann::json json = nlohmann::json::object();
};

namespace {

// The file as a JSON object, or why it is not one.
std::optional<nlohmann::json> readObject(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "is missing";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, damaged text gives a discarded value, tested next, instead of a
    // throw.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        why = "is not valid JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        why = "does not hold an object of keys and values";
        return std::nullopt;
    }
    return j;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(ServiceHub& hub, std::filesystem::path remoteFile, std::filesystem::path dataDir)
    : hub_(hub),
      remoteFile_(std::move(remoteFile)),
      dataDir_(std::move(dataDir)),
      values_(std::make_unique<Values>()),
      served_(std::make_unique<Values>()) {
    if (dataDir_.empty()) return;
    std::error_code ec;
    // Tested first so that a run with no cache yet gives no warning. The error_code form keeps a
    // file system error from throwing.
    if (!std::filesystem::exists(cacheFile(), ec)) return;
    std::string why;
    if (auto cached = readObject(cacheFile(), why)) {
        values_->json = std::move(*cached);
        // The getters answer the cache from here on, but origin_ stays Default until a fetch
        // completes.
        hasCache_ = true;
    } else {
        eng::log::warn("The cache of remote values {}; it is not used", why);
    }
}

// Defined here because the unique_ptr members need the complete Values to delete it.
LocalRemoteConfig::~LocalRemoteConfig() = default;

std::filesystem::path LocalRemoteConfig::cacheFile() const {
    return dataDir_.empty() ? std::filesystem::path() : dataDir_ / "remote-cache.json";
}

Task LocalRemoteConfig::initializeServices() {
    Task task;
    hub_.post([this, task]() mutable {
        initialized_ = true;
        task.succeed();
    });
    return task;
}

Task LocalRemoteConfig::signInAnonymously() {
    Task task;
    hub_.post([this, task]() mutable {
        signedIn_ = true;
        task.succeed();
    });
    return task;
}

Task LocalRemoteConfig::fetch(Attributes, Attributes) {
    Task task;
    hub_.post([this, task] { completeFetch(task); });
    return task;
}

void LocalRemoteConfig::serve(std::string key, Served value) {
    // Stores the value under its own JSON type, which the getters check: a served int 1 is no
    // answer for getBool. It takes effect at a later fetch, not at once.
    std::visit([&](auto& v) { served_->json[key] = v; }, value);
}

void LocalRemoteConfig::completeFetch(Task task) {
    // Served values alone are enough for a remote answer: with no file set, the merge starts from
    // an empty object.
    if (!remoteFile_.empty() || !served_->json.empty()) {
        std::string why;
        std::optional<nlohmann::json> fresh =
            remoteFile_.empty() ? std::optional(nlohmann::json::object()) : readObject(remoteFile_, why);
        if (fresh) {
            // Served keys win over the file's: with 5 in the file and 7 served, getInt answers 7.
            fresh->update(served_->json);
            values_->json = std::move(*fresh);
            origin_ = ConfigOrigin::Remote;
            // Forgets the last failure, so the same one is logged again if it returns after a good
            // fetch.
            lastWarning_.clear();
            writeCache();
        } else {
            origin_ = hasCache_ ? ConfigOrigin::Cached : ConfigOrigin::Default;
            warnOnce("The remote values file " + remoteFile_.string() + " " + why + "; the fetch brought nothing");
        }
    } else {
        origin_ = hasCache_ ? ConfigOrigin::Cached : ConfigOrigin::Default;
    }
    fetchCompleted.raise(FetchResponse{origin_});
    // The task succeeds on every path; a caller learns from the origin whether the fetch brought
    // anything.
    task.succeed();
}

void LocalRemoteConfig::warnOnce(const std::string& message) {
    // The same failure on every fetch of a run says nothing new.
    if (message == lastWarning_) return;
    lastWarning_ = message;
    eng::log::warn("{}", message);
}

// Writes beside the cache and then renames over it, so a failed write leaves the earlier cache in
// place. The inner scope closes the stream before the rename.
void LocalRemoteConfig::writeCache() {
    if (dataDir_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    auto temp = cacheFile();
    temp += ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // Served strings may hold invalid UTF-8, on which a strict dump would throw; `replace`
        // substitutes the bad bytes.
        out << values_->json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushed before the test, so that an error in writing the buffered text shows up there.
        out.flush();
        if (!out) {
            eng::log::warn("Cannot write the cache of remote values");
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    std::filesystem::rename(temp, cacheFile(), ec);
    if (ec) {
        eng::log::warn("Cannot write the cache of remote values: {}", ec.message());
        return;
    }
    hasCache_ = true;
}

bool LocalRemoteConfig::getBool(std::string_view key, bool fallback) const {
    auto it = values_->json.find(key);
    return it != values_->json.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

int LocalRemoteConfig::getInt(std::string_view key, int fallback) const {
    auto it = values_->json.find(key);
    // A number written as 1.0 is not an integer here and gives the fallback.
    if (it == values_->json.end() || !it->is_number_integer()) return fallback;
    // A number past the signed range comes as unsigned, and would read as a small negative one.
    if (it->is_number_unsigned())
        return it->get<uint64_t>() > uint64_t(INT32_MAX) ? fallback : int(it->get<uint64_t>());
    const auto v = it->get<int64_t>();
    return v < INT32_MIN || v > INT32_MAX ? fallback : int(v);
}

float LocalRemoteConfig::getFloat(std::string_view key, float fallback) const {
    auto it = values_->json.find(key);
    // Integers are accepted too, so 3 in the file reads as 3.0.
    if (it == values_->json.end() || !it->is_number()) return fallback;
    // A number that no float holds (the text allows any size) does not fit, as with the ints.
    const double v = it->get<double>();
    // The largest float is about 3.4e38, so 1e39 gives the fallback.
    return std::abs(v) <= double(FLT_MAX) ? float(v) : fallback;
}

std::string LocalRemoteConfig::getString(std::string_view key, std::string fallback) const {
    auto it = values_->json.find(key);
    return it != values_->json.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::string LocalRemoteConfig::toJson(const std::vector<std::string>& secretKeys) const {
    // Masks a copy, so the getters still answer the real values. Secrets that are not strings
    // become "****" whatever their type.
    nlohmann::json shown = values_->json;
    for (const std::string& k : secretKeys)
        if (auto it = shown.find(k); it != shown.end())
            *it = it->is_string() ? nlohmann::json(masked(it->get<std::string>())) : nlohmann::json("****");
    return shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace services
