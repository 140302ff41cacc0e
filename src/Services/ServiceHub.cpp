/*
 * Makes each service on first request, unless one was installed before, and brings the answers of
 * services back into the game world. An answer goes through post into a queue, and earlyFrame
 * takes out what is due, sorts it and runs it under the world's guard. While it does so, a
 * thread-wide pointer names the delivering world, which is how event handlers deeper in the call
 * find the same guard. The ad overlay is also made on demand and is stepped after the game world.
 */
#include "Services/ServiceHub.h"

#include <algorithm>

#include "Engine/scene/World.h"
#include "Services/local/AdScreen.h"
#include "Services/local/LocalAnalytics.h"
#include "Services/local/LocalAttribution.h"
#include "Services/local/LocalNetworkA.h"
#include "Services/local/LocalNetworkB.h"
#include "Services/local/LocalRemoteConfig.h"

namespace services {

namespace {
// The world whose frame is delivering service answers just now, for the guard around each handler.
thread_local eng::World* delivering = nullptr;
}  // namespace

namespace detail {

void runHandler(const eng::Component* owner, const std::function<void()>& call) {
    // Outside a delivery there is no world to guard with, so the handler runs bare and an
    // exception reaches whoever raised the event.
    if (!delivering) {
        call();
    } else if (owner) {
        delivering->guarded(*owner, "service event handler", call);
    } else {
        delivering->guarded("service event handler", call);
    }
}

uint64_t nextSubscription() {
    static uint64_t next = 0;
    // One counter serves all events and starts at 1, so an id matches no registration of another
    // event, nor the default 0.
    return ++next;
}

}  // namespace detail

ServiceHub::ServiceHub(eng::World& world) : world_(world) {}

ServiceHub::~ServiceHub() {
    // The networks' views live in the overlay, so they go before it.
    networkA_.reset();
    networkB_.reset();
    screen_.reset();
}

void ServiceHub::useLocal(LocalOptions options) { local_ = std::move(options); }

// The service replaced here is destroyed, so references obtained from the getter earlier must not
// be used afterwards.
void ServiceHub::install(std::unique_ptr<AdNetworkA> s) { networkA_ = std::move(s); }
void ServiceHub::install(std::unique_ptr<AdNetworkB> s) { networkB_ = std::move(s); }
void ServiceHub::install(std::unique_ptr<Analytics> s) { analytics_ = std::move(s); }
void ServiceHub::install(std::unique_ptr<Attribution> s) { attribution_ = std::move(s); }
void ServiceHub::install(std::unique_ptr<RemoteConfig> s) { remote_ = std::move(s); }

AdNetworkA& ServiceHub::networkA() {
    if (!networkA_) networkA_ = std::make_unique<LocalNetworkA>(*this, adScreen());
    return *networkA_;
}

AdNetworkB& ServiceHub::networkB() {
    if (!networkB_) networkB_ = std::make_unique<LocalNetworkB>(*this, adScreen());
    return *networkB_;
}

Analytics& ServiceHub::analytics() {
    if (!analytics_) analytics_ = std::make_unique<LocalAnalytics>(*this, local_.dataDir, local_.fileLimitBytes);
    return *analytics_;
}

Attribution& ServiceHub::attribution() {
    if (!attribution_) attribution_ = std::make_unique<LocalAttribution>(*this, local_.dataDir, local_.fileLimitBytes);
    return *attribution_;
}

RemoteConfig& ServiceHub::remoteConfig() {
    if (!remote_) remote_ = std::make_unique<LocalRemoteConfig>(*this, local_.remoteFile, local_.dataDir);
    return *remote_;
}

// Goes through the getter, so asking makes the local network when none is there yet.
LocalNetworkA* ServiceHub::localNetworkA() { return dynamic_cast<LocalNetworkA*>(&networkA()); }
LocalNetworkB* ServiceHub::localNetworkB() { return dynamic_cast<LocalNetworkB*>(&networkB()); }

void ServiceHub::post(std::function<void()> f, double delay) {
    // A negative delay counts as zero. Posted at 2.0 s with delay 0.5, a call is due at 2.5 s.
    queue_.push_back({world_.time().real + std::max(0.0, delay), world_.time().frame, order_++, std::move(f)});
}

void ServiceHub::earlyFrame() {
    if (delivering_) return;
    const double now = world_.time().real;
    const uint64_t frame = world_.time().frame;
    // Only what was posted before this frame began: an answer never comes in the frame that asked.
    std::vector<Posted> due;
    std::erase_if(queue_, [&](Posted& p) {
        // The small tolerance keeps rounding in the sum from costing an extra frame.
        if (p.frame >= frame || p.due > now + 1e-9) return false;
        due.push_back(std::move(p));
        return true;
    });
    // Due time comes first, posting order breaks ties: a call due at 2.1 s runs before an earlier
    // post due at 2.5 s.
    std::stable_sort(due.begin(), due.end(), [](const Posted& a, const Posted& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    delivering_ = true;
    // Restored afterwards, in case this delivery runs inside another world's.
    eng::World* outer = delivering;
    delivering = &world_;
    for (Posted& p : due) world_.guarded("service answer", p.f);
    delivering = outer;
    delivering_ = false;
}

AdScreen& ServiceHub::adScreen() {
    if (!screen_) screen_ = std::make_unique<AdScreen>(world_.app());
    return *screen_;
}

eng::World& ServiceHub::overlay() { return adScreen().world(); }

void ServiceHub::stepOverlay(float realDelta) {
    // Stepping never creates the overlay.
    if (screen_) screen_->step(realDelta, &world_);
}

std::vector<eng::World*> ServiceHub::screens() {
    std::vector<eng::World*> out{&world_};
    if (screen_) out.push_back(&screen_->world());
    return out;
}

ServiceHub& hub(eng::World& world) { return world.system<ServiceHub>(); }

void stepScreens(eng::World& game, float realDelta) {
    game.step(realDelta);
    if (auto* h = game.findSystem<ServiceHub>()) h->stepOverlay(realDelta);
}

}  // namespace services
