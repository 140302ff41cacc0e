/*
 * One source plays both sounds, so the alert's clip takes the ring's place.
 */
#include "Scripts/missions/IGVenture.h"

using namespace std::chrono_literals;

void IGVenture::start() {
    PickBT->setActive(false);
    AS->clip = PhoneRing;
    AS->play();
    after(3s, &IGVenture::Late);
}

void IGVenture::Late() {
    PickBT->setActive(true);
    AS->clip = Alert;
    AS->play();
}
