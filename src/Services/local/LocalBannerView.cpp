/*
 * Ties a banner object to its place in the overlay: loads are posted through the hub with the
 * network's latency, then fill the place and raise the events. Calls do nothing once the view is
 * destroyed or the network is gone.
 */
#include "Services/local/LocalBannerView.h"

#include <fmt/format.h>

#include "Services/ServiceHub.h"
#include "Services/local/AdScreen.h"
#include "Services/local/LocalNetworkA.h"
#include "Services/local/Revenue.h"

namespace services {

// network_ is a plain reference, so the public methods and the destructor test alive_ before using
// it.
LocalBannerView::LocalBannerView(LocalNetworkA& network, std::string adUnitId, AdSize size, AdPosition position)
    : network_(network), alive_(network.aliveToken()), adUnitId_(std::move(adUnitId)), size_(size) {
    view_ = network_.screen().addView(size, position, [this] {
        // The place in the overlay goes with this view (destroy, destructor), so `this` is alive when it runs.
        std::weak_ptr<LocalBannerView> self = weak_from_this();
        // Raised from a posted function, outside the overlay button's own handler; the weak
        // pointer lets the view go away before then.
        network_.hub().post([self] {
            if (auto v = self.lock(); v && !v->destroyed_) v->clicked.raise();
        });
    });
}

LocalBannerView::~LocalBannerView() {
    if (!destroyed_ && !alive_.expired()) network_.screen().removeView(view_);
}

void LocalBannerView::load() {
    if (destroyed_ || alive_.expired()) return;
    std::weak_ptr<LocalBannerView> self = weak_from_this();
    // Fill and creative are settled when the load is asked for, so a change of behaviour during
    // the latency affects only later loads. A load that will not fill still uses up a creative.
    const bool fills = network_.fills() && !adUnitId_.empty();
    const int creative = network_.nextCreative();
    network_.hub().post(
        [self, fills, creative] {
            auto v = self.lock();
            if (!v || v->destroyed_) return;
            if (!fills) {
                v->loadFailed.raise(AdError{3, v->adUnitId_.empty() ? "Invalid ad unit." : "No fill."});
                return;
            }
            v->creative_ = creative;
            v->network_.screen().fillView(v->view_, creative);
            v->loaded.raise();
            v->impression.raise();
            const AdFormat f = v->size_ == AdSize::MediumRectangle ? AdFormat::MRec : AdFormat::Banner;
            // The value is in millionths: a revenue of 0.002 becomes 2000.
            v->paid.raise(AdValue{int64_t(revenueOf(f) * 1e6), "USD"});
        },
        network_.latency());
}

void LocalBannerView::show() {
    if (!destroyed_ && !alive_.expired()) network_.screen().setViewVisible(view_, true);
}

void LocalBannerView::hide() {
    if (!destroyed_ && !alive_.expired()) network_.screen().setViewVisible(view_, false);
}

void LocalBannerView::destroy() {
    if (destroyed_) return;
    // Set before the place is removed, so posted clicks and loads still waiting raise nothing.
    destroyed_ = true;
    if (!alive_.expired()) network_.screen().removeView(view_);
}

ResponseInfo LocalBannerView::responseInfo() const {
    // Negative until a load has filled, and a later failed load keeps the earlier creative.
    if (creative_ < 0) return {};
    return {fmt::format("{} filled {}", kLocalSource, adUnitId_), kLocalSource, "cityads-local"};
}

bool LocalBannerView::drawn() const { return !destroyed_ && !alive_.expired() && network_.screen().viewDrawn(view_); }

}  // namespace services
