// The outside services of one game world, and their way back into it. Services answer on a later frame: they post
// their callbacks here, and the hub delivers them at the start of a following frame of the game world, on the main
// thread. It also owns the ad overlay, a small world of its own that shows the local networks' ads and steps every
// frame, also while the game stands still in the background. Nothing leaves the machine.
// Called by: game::Game (sets it up and steps the overlay), every component that needs a service
// (`services::hub(world()).networkB()`), the host and the playtest (screens, network behaviour).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/scene/System.h"
#include "Services/AdConfig.h"
#include "Services/AdNetworkA.h"
#include "Services/AdNetworkB.h"
#include "Services/Analytics.h"
#include "Services/Attribution.h"
#include "Services/RemoteConfig.h"

namespace eng {
class World;
}

namespace services {

class AdScreen;
class LocalNetworkA;
class LocalNetworkB;

struct LocalOptions {
    std::filesystem::path dataDir;     // empty: nothing is written
    std::filesystem::path remoteFile;  // empty: no remote values, fetches bring nothing fresh
    size_t fileLimitBytes = 1 << 20;   // each log file in the data folder stays below this
};

class ServiceHub : public eng::System {
public:
    explicit ServiceHub(eng::World& world);
    ~ServiceHub() override;

    // Sets the options of the local services that are made from now on; a service not installed is local.
    void useLocal(LocalOptions options);
    const LocalOptions& localOptions() const { return local_; }
    // Puts another service behind an interface (a real one, or a test's).
    void install(std::unique_ptr<AdNetworkA> s);
    void install(std::unique_ptr<AdNetworkB> s);
    void install(std::unique_ptr<Analytics> s);
    void install(std::unique_ptr<Attribution> s);
    void install(std::unique_ptr<RemoteConfig> s);

    AdNetworkA& networkA();
    AdNetworkB& networkB();
    Analytics& analytics();
    Attribution& attribution();
    RemoteConfig& remoteConfig();
    const AdConfig& adConfig() const { return AdConfig::project(); }
    // The local networks, for tests and the playtest; null when another one is installed.
    LocalNetworkA* localNetworkA();
    LocalNetworkB* localNetworkB();

    // Runs `f` at the start of a later frame of the game world, and no sooner than `delay` real seconds of that
    // world from now. Posts keep their order.
    void post(std::function<void()> f, double delay = 0);
    size_t pending() const { return queue_.size(); }
    void earlyFrame() override;

    // The ad overlay, made on first use.
    AdScreen& adScreen();
    eng::World& overlay();
    // One frame of the overlay; runs whether or not the game is in the background.
    void stepOverlay(float realDelta);
    // The worlds to draw and touch, bottom to top: the game world, then the overlay once it exists.
    std::vector<eng::World*> screens();

    eng::World& world() { return world_; }

private:
    struct Posted {
        double due;
        uint64_t frame;  // the frame it was posted in
        uint64_t order;
        std::function<void()> f;
    };

    eng::World& world_;
    LocalOptions local_;
    std::unique_ptr<AdScreen> screen_;
    std::unique_ptr<AdNetworkA> networkA_;
    std::unique_ptr<AdNetworkB> networkB_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<RemoteConfig> remote_;
    std::vector<Posted> queue_;
    uint64_t order_ = 0;
    bool delivering_ = false;
};

// The hub of a world, made on first use.
ServiceHub& hub(eng::World& world);
// One frame of everything: the game world, then the ad overlay.
void stepScreens(eng::World& game, float realDelta);

}  // namespace services
