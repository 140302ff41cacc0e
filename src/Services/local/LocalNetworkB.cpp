/*
 * Plays network B's part with events that belong to the network and name the ad unit, so callers
 * hold no ad objects. Full-screen ads wait in ready_ from a successful load until a show takes
 * them; banner and MRec views live in views_, each tied to a slot of the AdScreen. Both maps are
 * keyed by format and ad unit, so a unit has at most one ready ad and one view per format.
 * Outcomes are decided at the call and announced through the hub, and initialize must have
 * succeeded before loads, shows or new views can work.
 */
#include "Services/local/LocalNetworkB.h"

#include <array>

#include <fmt/format.h>

#include "Engine/core/Log.h"
#include "Services/ServiceHub.h"
#include "Services/local/AdScreen.h"
#include "Services/local/Revenue.h"

namespace services {

namespace {

// Network B's own names of the formats, in AdFormat order.
constexpr std::array<const char*, 5> kFormatCodes{"BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"};

// Its code also marks the case in load that is answered without the latency. Error codes here must
// not be 0, which load takes to mean success.
const ErrorInfo kNotStarted{-5601, "The network has not been initialised."};
constexpr int kNoFill = 204;
constexpr int kInvalidUnit = -5603;
constexpr int kNotReady = -24;
constexpr int kShowFailed = -23;

}  // namespace

LocalNetworkB::LocalNetworkB(ServiceHub& hub, AdScreen& screen) : hub_(hub), screen_(screen) {}

// Takes the views off the screen because their click handlers capture this object. The screen must
// therefore still exist here.
LocalNetworkB::~LocalNetworkB() {
    for (auto& [key, view] : views_) screen_.removeView(view.slot);
}

// Points into this object's own event members. Banner and MRec give null, which callers must test.
AdNetworkB::FullScreenEvents* LocalNetworkB::eventsOf(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial:
            return &interstitial;
        case AdFormat::Rewarded:
            return &rewarded;
        case AdFormat::AppOpen:
            return &appOpen;
        default:
            return nullptr;
    }
}

AdNetworkB::ViewEvents* LocalNetworkB::viewEventsOf(AdFormat f) {
    return f == AdFormat::Banner ? &banner : f == AdFormat::MRec ? &mrec : nullptr;
}

// The format's enum value indexes kFormatCodes, so the two orders must match. A unit "home" gets
// the creative name "cityads-home".
AdInfo LocalNetworkB::makeInfo(AdFormat f, const std::string& id, const std::string& placement) const {
    return {id, kFormatCodes[size_t(f)], kLocalSource, "cityads-" + id, placement, revenueOf(f)};
}

bool LocalNetworkB::testScreenShown() const { return screen_.pageUp(); }

void LocalNetworkB::initialize() {
    // Ignores calls while a start is pending or after one succeeded. A failed start leaves both
    // flags false, so it can be tried again.
    if (initialized_ || starting_) return;
    starting_ = true;
    const bool ok = behaviour_ != Behaviour::FailStart;
    hub_.post(
        [this, ok] {
            starting_ = false;
            // Set before the event, so a handler can load at once.
            initialized_ = ok;
            initialized.raise(ok);
        },
        latency_);
}

void LocalNetworkB::load(AdFormat format, const std::string& adUnitId) {
    FullScreenEvents* events = eventsOf(format);
    if (!events) {
        eng::log::warn("Network B cannot load a {} as a full-screen ad", name(format));
        return;
    }
    ErrorInfo error{};
    // The first match wins: not started, then an empty unit, then no fill. ShowFail is absent
    // because such an ad loads normally and fails in show.
    if (!initialized_)
        error = kNotStarted;
    else if (adUnitId.empty())
        error = {kInvalidUnit, "Invalid ad unit."};
    else if (behaviour_ == Behaviour::NoFill || behaviour_ == Behaviour::FailStart)
        error = {kNoFill, "No fill."};
    const int creative = creatives_++;
    hub_.post(
        [this, events, format, adUnitId, error, creative] {
            if (error.code != 0) {
                // A failed load also discards an ad that an earlier load left ready for this unit.
                ready_.erase({format, adUnitId});
                events->loadFailed.raise(adUnitId, error);
                return;
            }
            const AdInfo info = makeInfo(format, adUnitId, {});
            // Stored before the event, so a handler of loaded finds isReady true and can show the
            // ad. A repeated load replaces the earlier entry.
            ready_[{format, adUnitId}] = Loaded{info, creative};
            events->loaded.raise(adUnitId, info);
        },
        error.code == kNotStarted.code ? 0 : latency_);
}

bool LocalNetworkB::isReady(AdFormat format, const std::string& adUnitId) const {
    return initialized_ && ready_.count({format, adUnitId}) > 0;
}

void LocalNetworkB::show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                         const std::string& /*customData*/) {
    FullScreenEvents* events = eventsOf(format);
    if (!events) return;
    // Made anew rather than taken from ready_, since the placement is known only at the show.
    AdInfo info = makeInfo(format, adUnitId, placement);
    auto fail = [&](ErrorInfo e) {
        hub_.post([events, adUnitId, e, info] { events->displayFailed.raise(adUnitId, e, info); });
    };
    if (!initialized_) return fail(kNotStarted);
    auto it = ready_.find({format, adUnitId});
    if (it == ready_.end()) return fail({kNotReady, "No ad is ready for this ad unit."});
    const int creative = it->second.creative;
    if (behaviour_ == Behaviour::ShowFail) {
        // The failed show uses up the ad, and the unit must be loaded again.
        ready_.erase(it);
        return fail({kShowFailed, "The ad could not be shown."});
    }
    AdScreen::FullScreen ad;
    ad.format = format;
    ad.creative = creative;
    ad.onClick = [this, events, adUnitId, info] {
        hub_.post([events, adUnitId, info] { events->clicked.raise(adUnitId, info); });
    };
    if (format == AdFormat::Rewarded)
        ad.onWatched = [this, adUnitId, info] {
            hub_.post([this, adUnitId, info] { rewarded.receivedReward.raise(adUnitId, Reward{"coins", 1}, info); });
        };
    ad.onClosed = [this, events, adUnitId, info](bool) {
        hub_.post([events, adUnitId, info] { events->hidden.raise(adUnitId, info); });
    };
    if (!screen_.showFullScreen(std::move(ad))) return fail({kShowFailed, "Another full-screen ad is showing."});
    // Erased only once the screen has accepted the ad. If another ad is showing, the entry stays
    // and a later show can use it.
    ready_.erase(it);
    // One post for both events keeps displayed ahead of revenuePaid.
    hub_.post([events, adUnitId, info] {
        events->displayed.raise(adUnitId, info);
        events->revenuePaid.raise(adUnitId, info);
    });
}

void LocalNetworkB::createView(AdFormat format, const std::string& adUnitId, AdPosition position) {
    ViewEvents* events = viewEventsOf(format);
    if (!events) {
        eng::log::warn("Network B cannot make a view of a {}", name(format));
        return;
    }
    const auto key = std::make_pair(format, adUnitId);
    if (!initialized_) {
        hub_.post([events, adUnitId] { events->loadFailed.raise(adUnitId, kNotStarted); });
        return;
    }
    // Making a view again replaces the old one; without this its slot would stay on the screen
    // with no entry to remove it by.
    if (auto old = views_.find(key); old != views_.end()) {
        screen_.removeView(old->second.slot);
        views_.erase(old);
    }
    const AdInfo info = makeInfo(format, adUnitId, {});
    const AdSize size = format == AdFormat::MRec ? AdSize::MediumRectangle : AdSize::Banner;
    const int slot = screen_.addView(size, position, [this, events, adUnitId, info] {
        hub_.post([events, adUnitId, info] { events->clicked.raise(adUnitId, info); });
    });
    // A new view starts hidden and is revealed by showView, whether or not its ad has arrived.
    screen_.setViewVisible(slot, false);
    views_[key] = View{slot, info};
    const bool fills = !adUnitId.empty() && behaviour_ != Behaviour::NoFill && behaviour_ != Behaviour::FailStart;
    const int creative = creatives_++;
    hub_.post(
        [this, events, key, slot, info, fills, creative] {
            auto it = views_.find(key);
            // Comparing slots tells a remade view from the one this answer was for: if slot 3 was
            // replaced by slot 4 during the latency, the answer for 3 stops here.
            if (it == views_.end() || it->second.slot != slot) return;  // destroyed or made again meanwhile
            // Without a fill the view stays registered but empty, until it is destroyed or made
            // again.
            if (!fills) {
                events->loadFailed.raise(key.second, ErrorInfo{kNoFill, "No fill."});
                return;
            }
            screen_.fillView(slot, creative);
            events->loaded.raise(key.second, info);
            events->revenuePaid.raise(key.second, info);
        },
        latency_);
}

void LocalNetworkB::showView(AdFormat format, const std::string& adUnitId) {
    if (auto it = views_.find({format, adUnitId}); it != views_.end()) screen_.setViewVisible(it->second.slot, true);
}

void LocalNetworkB::hideView(AdFormat format, const std::string& adUnitId) {
    if (auto it = views_.find({format, adUnitId}); it != views_.end()) screen_.setViewVisible(it->second.slot, false);
}

// Erasing the entry also cancels a pending load answer, which looks the view up first. An unknown
// unit is ignored.
void LocalNetworkB::destroyView(AdFormat format, const std::string& adUnitId) {
    if (auto it = views_.find({format, adUnitId}); it != views_.end()) {
        screen_.removeView(it->second.slot);
        views_.erase(it);
    }
}

// Builds a snapshot as text; the lists follow the map order, by format and then by ad unit.
void LocalNetworkB::showTestScreen() {
    std::vector<std::string> lines;
    lines.push_back(fmt::format("Initialised: {}", initialized_ ? "yes" : "no"));
    lines.push_back(fmt::format("Behaviour: {}", kBehaviourNames[size_t(behaviour_)]));
    lines.push_back(fmt::format("Ads ready: {}", ready_.size()));
    for (auto& [key, loaded] : ready_)
        lines.push_back(fmt::format("  {} {}", kFormatCodes[size_t(key.first)], key.second));
    lines.push_back(fmt::format("Views: {}", views_.size()));
    for (auto& [key, view] : views_)
        lines.push_back(fmt::format("  {} {}", kFormatCodes[size_t(key.first)], key.second));
    lines.push_back("Every ad here is made up; nothing leaves this device.");
    screen_.showPage("Network B test screen", std::move(lines));
}

}  // namespace services
