// The offline watchdog: a persistent object that, while the remote switch InternetChecker is on, checks reachability
// at once and then every checkInterval seconds of real time. Offline, it holds the game (time scale 0) and shows its
// panel; back online, it hides the panel and gives back the time scale it took.
// A pause of the game's own survives it: the watchdog takes the scale only when the game is running, and gives it back
// only if nobody wrote the scale in the meantime. A game paused before the network went, or while it was gone, stays
// paused after it returns.
// Scene data: `internetPanel`, kept alive for the whole run (a child of the watchdog's object, so it persists too),
// and `checkInterval` if not 5. One watchdog per run.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

class InternetClap : public eng::Component {
public:
    eng::Ref<eng::Object> internetPanel;
    float checkInterval = 5;  // seconds of real time

    void awake() override;
    void start() override;

    // Sets the time scale by the rule above and returns whether the device reaches a network.
    bool IsInternetAvailable();

private:
    eng::Sequence CheckInternetConnectionRoutine();

    // The scale the watchdog took away when the device went offline, while it holds the game.
    bool holding_ = false;
    float takenScale_ = 1;
    uint64_t heldWrites_ = 0;  // the world's count of scale writes just after the watchdog took it
};
