/*
 * Starts one endless coroutine that swaps the lights and then waits. A full red and blue cycle
 * takes two waits, 1 s at the default interval.
 */
#include "Scripts/missions/PoliceLightsBlink.h"

void PoliceLightsBlink::start() { run(Blink()); }

eng::Sequence PoliceLightsBlink::Blink() {
    for (;;) {
        redLight->setActive(true);
        blueLight->setActive(false);
        // The interval is read afresh at each wait, so a change takes effect from the next swap.
        co_await eng::seconds(blinkInterval);
        redLight->setActive(false);
        blueLight->setActive(true);
        co_await eng::seconds(blinkInterval);
    }
}
