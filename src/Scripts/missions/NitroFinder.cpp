/*
 * Passes the button's press and release on to the cached vehicle controller and starts or stops
 * the sound with them. Without a vehicle, both handlers return before touching the sound.
 */
#include "Scripts/missions/NitroFinder.h"

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/RCCController.h"

void NitroFinder::start() {
    RC = world().findFirst<RCCController>();
    NOS = object().get<eng::AudioSource>();
}

// Needs calling after a vehicle change, because the handlers use the cached RC and never search
// themselves.
void NitroFinder::StartSet() { RC = world().findFirst<RCCController>(); }

void NitroFinder::OnNitroDown() {
    if (!RC) return;
    RC->NitroDown();
    NOS->play();
}

void NitroFinder::OnNitroUp() {
    if (!RC) return;
    RC->NitroUp();
    NOS->stop();
}
