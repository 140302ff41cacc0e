// A world for the start-up and menu screens: four scenes in build order, a remote config that answers what the test
// sets, an analytics service that keeps its events, and helpers to build objects as a scene does.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/scene/WorldFixture.h"
#include "Services/Analytics.h"
#include "Services/RemoteConfig.h"
#include "Services/ServiceHub.h"

class UIRemoteConfig : public services::RemoteConfig {
public:
    // The one kind of value a test can set here; the getters for the other types give back their
    // fallback.
    std::map<std::string, int, std::less<>> ints;

    services::Task initializeServices() override { return done(); }
    services::Task signInAnonymously() override { return done(); }
    bool isSignedIn() const override { return true; }
    services::Task fetch(services::Attributes, services::Attributes) override { return done(); }
    services::ConfigOrigin origin() const override { return services::ConfigOrigin::Remote; }
    bool getBool(std::string_view, bool fallback) const override { return fallback; }
    int getInt(std::string_view key, int fallback) const override {
        auto it = ints.find(key);
        return it == ints.end() ? fallback : it->second;
    }
    float getFloat(std::string_view, float fallback) const override { return fallback; }
    std::string getString(std::string_view, std::string fallback) const override { return fallback; }
    std::string toJson(const std::vector<std::string>&) const override { return "{}"; }

private:
    // A task that has already succeeded, so start-up code that waits on initialisation, sign-in or
    // a fetch can go on without the test completing anything.
    static services::Task done() {
        services::Task t;
        t.succeed();
        return t;
    }
};

class UIAnalytics : public services::Analytics {
public:
    std::vector<std::string> events;
    // Drops the callback without calling it, so code that waits for the dependency check gets no
    // answer in these tests.
    void checkAndFixDependencies(std::function<void(services::DependencyStatus)>) override {}
    void setCollectionEnabled(bool) override {}
    // Keeps the name alone; the parameters are dropped, so tests can check which events were sent
    // and in what order, but not their contents.
    void logEvent(std::string_view name, std::vector<services::Parameter>) override { events.emplace_back(name); }
};

struct UILog {
    std::vector<std::pair<eng::LogLevel, std::string>> lines;
    // Comes after lines, so the vector exists before the first message. The sink keeps a pointer
    // to this object, which must not move until the destructor has removed it.
    int sink =
        eng::log::addSink([this](eng::LogLevel l, std::string_view s) { lines.emplace_back(l, std::string(s)); });
    ~UILog() { eng::log::removeSink(sink); }

    bool has(eng::LogLevel level, std::string_view text) const {
        // The level and the whole text must both match; part of a line is not enough.
        return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.first == level && l.second == text; });
    }
    int count(eng::LogLevel level) const {
        return int(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.first == level; }));
    }
};

struct UIWorld : WorldFixture {
    UIRemoteConfig* remote;
    UIAnalytics* analytics;

    UIWorld() {
        // The scenes are added in build order, each with a single root object. That is enough for
        // a test to see a scene switch by name without loading real content.
        for (const char* name : {"Launch", "StartUp", "Menu", "GamePlay"})
            catalog.add(name, [](eng::World& w) { w.create("scene root"); });
        auto r = std::make_unique<UIRemoteConfig>();
        auto a = std::make_unique<UIAnalytics>();
        // Both pointers are taken before the moves below, which hand the services to the hub. They
        // stay usable for as long as the hub keeps them, so tests must not delete them.
        remote = r.get();
        analytics = a.get();
        services::hub(world).install(std::move(r));
        services::hub(world).install(std::move(a));
    }

    eng::Object& object(std::string name, eng::Object* parent = nullptr, bool active = true) {
        eng::Object& o = world.create(std::move(name), parent);
        // Set right after creation, so callers that build inside a BuildScope settle the state
        // before the scope closes.
        o.setActive(active);
        return o;
    }
    // Steps until `s` seconds of real time have passed, in frames of `dt`.
    void run(double s, float dt = 0.05f) { seconds(s, dt); }
};
