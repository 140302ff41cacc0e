/*
 * Counts real seconds down on every update and, at zero, finishes once, reports a rewarded ad as
 * watched and refreshes the texts and the close button.
 */
#include "Services/local/FullScreenAdView.h"

#include <cmath>

#include <fmt/format.h>

#include "Services/local/AdScreen.h"

namespace services {

void FullScreenAdView::update() {
    if (finished_) return;
    remaining -= time().realDelta;
    if (remaining <= 0) {
        remaining = 0;
        finished_ = true;
        if (rewarded && screen) screen->markWatched();
    }
    refresh();
}

void FullScreenAdView::refresh() {
    // Rounded up, so 2.1 seconds left reads 3, and 0 is reached only when the countdown is over.
    const int seconds = int(std::ceil(remaining));
    if (countdown) {
        if (rewarded)
            countdown->text = finished_ ? "Reward earned! Close the ad to collect it."
                                        : fmt::format("Watch to the end for your reward: {} s", seconds);
        else
            countdown->text =
                finished_ ? "Thanks for watching!" : fmt::format("You can close this ad in {} s", seconds);
    }
    // For a rewarded ad mayClose() is true from the start, so its close button shows the cross and
    // never the seconds.
    if (close) close->interactable = mayClose();
    if (closeText) closeText->text = mayClose() ? "" : fmt::format("{}", seconds);
    if (close) {
        if (auto* icon = close->object().find("Icon")) icon->setActive(mayClose());
    }
}

}  // namespace services
