#include "Shell/UI/LoadingBar.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/scene/World.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

namespace {
constexpr float kWaitBeforeFill = 4;
}

void LoadingBar::onEnable() {
    // Read live from the service, not from a copied key: the last fetched or cached value, else 0.
    fillDuration = float(services::hub(world()).remoteConfig().getInt("Ads_Loading_Time_New", 0));
    if (!loadingBar) {
        eng::log::error("Loading bar Image component is not assigned.");
        setEnabled(false);
        return;
    }
    if (settings().get(keys::Policy) == 1) {
        after(eng::Seconds(kWaitBeforeFill), &LoadingBar::StartLoading);
        return;
    }
    eng::log::info("Policy not accepted. Loading bar will not start.");
    setEnabled(false);
}

void LoadingBar::StartLoading() {
    elapsedTime = 0;
    isFilling = true;
    loadingBar->fillAmount = 0;
}

void LoadingBar::update() {
    if (!isFilling) return;
    elapsedTime += time().delta;
    // A fill time of 0 or less shows the bar full on the frame that it completes.
    loadingBar->fillAmount = fillDuration > 0 ? std::clamp(elapsedTime / fillDuration, 0.0f, 1.0f) : 1.0f;
    if (elapsedTime >= fillDuration) {
        isFilling = false;
        world().loadScene("Menu");
    }
}

void LoadingBar::StopLoading() { isFilling = false; }
