// Networks and remote values that answer only when a unit test says so, for the ad units' tests.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/scene/WorldFixture.h"
#include "LogCapture.h"
#include "Services/AdNetworkA.h"
#include "Services/AdNetworkB.h"
#include "Services/RemoteConfig.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

// Counts calls and does nothing else; a test raises the loaded and loadFailed events itself. The
// response carries the id, so a log line such as "view of m0" tells which view answered.
struct FakeView : services::BannerView {
    int loads = 0, shows = 0, hides = 0, destroys = 0;
    std::string id;
    void load() override { ++loads; }
    void show() override { ++shows; }
    void hide() override { ++hides; }
    void destroy() override { ++destroys; }
    services::ResponseInfo responseInfo() const override { return {"view of " + id, "", ""}; }
};

// Can be shown once: canShow turns false after a show or a destroy, and nothing turns it back.
struct FakeFullScreen : services::RewardedAd {
    bool shown = false, destroyed = false;
    // Empty until show is called. The test calls it to grant the reward, at a moment of its
    // choosing, even after the objects that asked for it are gone.
    std::function<void(const services::AdReward&)> onReward;
    bool canShow() const override { return !shown && !destroyed; }
    void destroy() override { destroyed = true; }
    services::ResponseInfo responseInfo() const override { return {"response", "", ""}; }
    void show(std::function<void(const services::AdReward&)> r) override {
        shown = true;
        onReward = std::move(r);
    }
};
// Follows the same one-show rule. Showing it does not close it: the test raises closed when the
// user would have left the ad.
struct FakeAppOpen : services::AppOpenAd {
    bool shown = false, destroyed = false;
    bool canShow() const override { return !shown && !destroyed; }
    void destroy() override { destroyed = true; }
    services::ResponseInfo responseInfo() const override { return {"response", "", ""}; }
    void show() override { shown = true; }
};

// Records each request and leaves the answer to the test, so load order, failures and late replies
// are all under the test's control.
class UnitsNetworkA : public services::AdNetworkA {
public:
    std::vector<std::string> appOpenLoads, rewardedLoads;
    // Runs parallel to appOpenLoads: entry i answers the load of id i. An ad with no error means
    // success, a null ad with an error means failure.
    std::vector<LoadDone<services::AppOpenAd>> appOpenDone;
    std::vector<LoadDone<services::RewardedAd>> rewardedDone;
    // Views are added and never removed, so the size counts creations and a destroyed view can
    // still be inspected.
    std::vector<std::shared_ptr<FakeView>> views;

    // Drops the callback, so this network never reports that it has started.
    void initialize(InitDone) override {}
    void setRaiseEventsOnMainThread(bool) override {}
    void setPauseAppOnBackground(bool) override {}
    std::shared_ptr<services::BannerView> createBannerView(const std::string& id, services::AdSize,
                                                           services::AdPosition) override {
        views.push_back(std::make_shared<FakeView>());
        views.back()->id = id;
        return views.back();
    }
    // Neither records the request nor keeps the callback, so an interstitial load here gets no
    // answer.
    void loadInterstitial(const std::string&, LoadDone<services::InterstitialAd>) override {}
    void loadRewarded(const std::string& id, LoadDone<services::RewardedAd> done) override {
        rewardedLoads.push_back(id);
        rewardedDone.push_back(std::move(done));
    }
    void loadAppOpen(const std::string& id, LoadDone<services::AppOpenAd> done) override {
        appOpenLoads.push_back(id);
        appOpenDone.push_back(std::move(done));
    }
};

class UnitsNetworkB : public services::AdNetworkB {
public:
    // loads takes ids from both load and createView, in call order. viewPositions grows only with
    // createView, so the two lists match by index only while load is not used.
    std::vector<std::string> loads, shows;
    // An id that is not in the map counts as not ready.
    std::map<std::string, bool> ready;
    void initialize() override {}
    bool isInitialized() const override { return true; }
    void load(services::AdFormat, const std::string& id) override { loads.push_back(id); }
    bool isReady(services::AdFormat, const std::string& id) const override {
        auto it = ready.find(id);
        return it != ready.end() && it->second;
    }
    void show(services::AdFormat, const std::string& id, const std::string&, const std::string&) override {
        shows.push_back(id);
    }
    std::vector<services::AdPosition> viewPositions;
    std::vector<std::string> viewShows;
    void createView(services::AdFormat, const std::string& id, services::AdPosition position) override {
        loads.push_back(id);
        viewPositions.push_back(position);
    }
    void showView(services::AdFormat, const std::string& id) override { viewShows.push_back(id); }
    void hideView(services::AdFormat, const std::string&) override {}
    void destroyView(services::AdFormat, const std::string&) override {}
    void showTestScreen() override {}
};

class UnitsRemote : public services::RemoteConfig {
public:
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, bool, std::less<>> bools;
    int boolReads = 0;
    services::Task initializeServices() override { return {}; }
    services::Task signInAnonymously() override { return {}; }
    bool isSignedIn() const override { return true; }
    services::Task fetch(services::Attributes, services::Attributes) override { return {}; }
    services::ConfigOrigin origin() const override { return services::ConfigOrigin::Default; }
    // The interface makes this const, so the counter is raised through a cast. That is allowed
    // because the object itself is not const. Reads that end in the fallback are counted too.
    bool getBool(std::string_view key, bool fallback) const override {
        ++const_cast<UnitsRemote*>(this)->boolReads;
        auto it = bools.find(key);
        return it == bools.end() ? fallback : it->second;
    }
    // Only switches can be set from a test. Numbers and texts give back the caller's fallback.
    int getInt(std::string_view, int fallback) const override { return fallback; }
    float getFloat(std::string_view, float fallback) const override { return fallback; }
    std::string getString(std::string_view, std::string fallback) const override { return fallback; }
    std::string toJson(const std::vector<std::string>&) const override { return "{}"; }
};

// An online world with ads allowed and the three fakes behind the hub.
struct UnitsWorld : WorldFixture {
    // These three point at objects the hub owns, so they are valid only as long as it keeps them.
    UnitsNetworkA* a;
    UnitsNetworkB* b;
    UnitsRemote* remote;
    LogCapture log;

    UnitsWorld() {
        auto na = std::make_unique<UnitsNetworkA>();
        auto nb = std::make_unique<UnitsNetworkB>();
        auto rc = std::make_unique<UnitsRemote>();
        // The raw pointers must be taken before the moves below, which leave the unique_ptrs
        // empty.
        a = na.get();
        b = nb.get();
        remote = rc.get();
        services::hub(world).install(std::move(na));
        services::hub(world).install(std::move(nb));
        services::hub(world).install(std::move(rc));
        // Units refuse to show while this key is absent, so the world has to allow ads explicitly.
        settings.set(keys::AdVanish, "False");
    }

    // A unit on its own object, set up as the scene does it: identity, list, debug lines on, initialised.
    template <class T>
    T& unit(std::vector<std::string> ids) {
        T& u = world.create("unit").add<T>();
        // The ids must be in place before InitializeAd, and the closing frame lets pending hooks
        // run before the test uses the unit.
        u.adIds = std::move(ids);
        u.debugAd = true;
        u.UpdateScript();
        u.InitializeAd();
        frames(1);
        return u;
    }
};
