#include "Scripts/missions/AutoClose.h"

#include "Engine/scene/Object.h"

void AutoClose::onEnable() { run(Close()); }

// A sequence rather than a timed call: it ends when the object goes off, so an early close leaves nothing pending.
eng::Sequence AutoClose::Close() {
    co_await eng::seconds(CloseTime);
    object().setActive(false);
}
