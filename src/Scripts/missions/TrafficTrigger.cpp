/*
 * Each enable schedules `TrigegrTraffic` anew; nothing here switches the group off again.
 */
#include "Scripts/missions/TrafficTrigger.h"

#include <chrono>

using namespace std::chrono_literals;

void TrafficTrigger::onEnable() { after(2s, &TrafficTrigger::TrigegrTraffic); }

void TrafficTrigger::TrigegrTraffic() {
    for (auto& t : Traffic) t->setActive(true);
}
