#include "Shell/Others/InternetClap.h"

#include "Engine/core/App.h"
#include "Engine/core/Log.h"
#include "Engine/scene/World.h"
#include "Services/ServiceHub.h"

void InternetClap::awake() { world().makePersistent(object()); }

void InternetClap::start() {
    if (!services::hub(world()).remoteConfig().getBool("InternetChecker", true)) {
        eng::log::info("____________________________");
        return;
    }
    run(CheckInternetConnectionRoutine());
}

eng::Sequence InternetClap::CheckInternetConnectionRoutine() {
    for (;;) {
        const bool online = IsInternetAvailable();
        if (internetPanel) internetPanel->setActive(!online);
        co_await eng::realTime(checkInterval);
    }
}

bool InternetClap::IsInternetAvailable() {
    const bool online = app().reachability() != eng::Reachability::NotReachable;
    eng::World& w = world();
    if (!online) {
        // Scale 0 here is either ours or a pause of the game's; neither is taken again. A scale put back while
        // offline (a scene that starts at 1) is taken again.
        if (w.timeScale() != 0) {
            takenScale_ = w.timeScale();
            holding_ = true;
            w.setTimeScale(0);
            heldWrites_ = w.timeScaleWrites();
        }
    } else if (holding_) {
        // Given back only if nobody wrote the scale meanwhile: a pause pressed while offline stays a pause.
        if (w.timeScaleWrites() == heldWrites_) w.setTimeScale(takenScale_);
        holding_ = false;
    }
    return online;
}
