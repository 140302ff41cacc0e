// A remote-config service whose values, fetches and answers the test sets by hand, and a log that a test can read.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/scene/WorldFixture.h"
#include "Services/RemoteConfig.h"
#include "Services/ServiceHub.h"

struct OthersLog {
    std::vector<std::string> lines;
    // Declared after lines, so the vector exists before a message can arrive. The sink holds this
    // object's address, so an OthersLog must stay where it was built until its destructor removes
    // the sink.
    int sink = eng::log::addSink([this](eng::LogLevel, std::string_view s) { lines.emplace_back(s); });
    ~OthersLog() { eng::log::removeSink(sink); }
    // Compares whole lines, trailing blanks included; mentions is the one that searches inside a
    // line.
    int count(std::string_view text) const { return int(std::count(lines.begin(), lines.end(), text)); }
    bool has(std::string_view text) const { return count(text) > 0; }
    bool mentions(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
    }
};

class HandRemote : public services::RemoteConfig {
public:
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, std::variant<bool, int, std::string>, std::less<>> values;
    std::vector<services::Task> fetches;
    services::Task init, signIn;
    bool signedIn = false;
    int initCalls = 0, signInCalls = 0;

    services::Task initializeServices() override {
        ++initCalls;
        return init;
    }
    services::Task signInAnonymously() override {
        ++signInCalls;
        return signIn;
    }
    bool isSignedIn() const override { return signedIn; }
    services::Task fetch(services::Attributes, services::Attributes) override {
        // The caller gets a copy of the stored task. It stays open until complete succeeds the
        // stored one, so a test decides when a fetch ends.
        fetches.emplace_back();
        return fetches.back();
    }
    // Stays Default even after complete has announced another origin; code under test learns the
    // new one from the event.
    services::ConfigOrigin origin() const override { return services::ConfigOrigin::Default; }
    // Answers the oldest open fetch, as the service does: the event first, then the task.
    void complete(services::ConfigOrigin origin) {
        // Answers one fetch per call. With two open, the first call ends the older and the second
        // call the newer; with none open, no event is raised.
        for (auto& t : fetches)
            if (!t.done()) {
                fetchCompleted.raise(services::FetchResponse{origin});
                t.succeed();
                return;
            }
    }
    template <class T>
    T get(std::string_view key, T fallback) const {
        // A missing key and a value of another type both give the fallback. Nothing is converted:
        // an int 1 read through getBool yields the fallback, so tests must store the exact type.
        auto it = values.find(key);
        if (it == values.end()) return fallback;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }
    bool getBool(std::string_view k, bool f) const override { return get(k, f); }
    int getInt(std::string_view k, int f) const override { return get(k, f); }
    // The variant holds no float, so the answer is the fallback whatever the key.
    float getFloat(std::string_view, float f) const override { return f; }
    std::string getString(std::string_view k, std::string f) const override { return get(k, std::move(f)); }
    std::string toJson(const std::vector<std::string>& secretKeys) const override {
        std::string out = "{";
        for (auto& [k, v] : values) {
            // Matters for strings alone, which print as **** when their key is listed. Bools and
            // ints print as 0 whatever they hold.
            const bool secret = std::find(secretKeys.begin(), secretKeys.end(), k) != secretKeys.end();
            out += "\"" + k + "\":";
            if (auto s = std::get_if<std::string>(&v))
                out += "\"" + (secret ? std::string("****") : *s) + "\",";
            else
                out += "0,";
        }
        return out + "}";
    }
};

struct RemoteWorld : WorldFixture {
    HandRemote* remote;
    OthersLog log;
    RemoteWorld() {
        auto r = std::make_unique<HandRemote>();
        // Taken before the move, which empties r. The hub owns the service from then on, and this
        // pointer is just a view for the test.
        remote = r.get();
        services::hub(world).install(std::move(r));
    }
};
