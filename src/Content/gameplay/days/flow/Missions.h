// What the offers, job panels and the phone call each of the eleven missions: the five days and the six side jobs.
#pragma once

#include <array>
#include <string_view>

#include "Scripts/missions/MissionCycle.h"

namespace game::gameplay::flow {

struct MissionWords {
    std::string_view title;  // short, for a button
    std::string_view brief;  // one or two sentences, for an offer
};

inline constexpr std::array<MissionWords, 5> kDayWords{{
    {"Day 1: The checkpost", "Cars are coming through the checkpost. Check every passport and search every car."},
    {"Day 2: The runaway truck", "A stolen truck is racing through town. Catch it before it gets out of the city."},
    {"Day 3: The marked route", "An urgent run across the city. Drive the marked route, leg by leg, to the end."},
    {"Day 4: Checkpost and dog", "Four cars at the checkpost today, and your dog sniffs out what you cannot see."},
    {"Day 5: Murder at the bar", "Someone was killed at the bar. Question the four suspects and name the killer."},
}};

inline constexpr std::array<MissionWords, 6> kTaskWords{{
    {"Side job: The escort", "Escort a car across town and never fall behind."},
    {"Side job: The kidnapper", "Ram the kidnapper's car four times, then stop him."},
    {"Side job: Against the clock", "Reach the end point before the time runs out."},
    {"Side job: Parking fines", "On foot, look over the three parked cars, ask their drivers, and report each one."},
    {"Side job: Ram the thieves", "Ram the thieves' car four times before the time runs out."},
    {"Side job: Speed camera", "Reach the speed camera in time and photograph three cars."},
}};

constexpr const MissionWords& wordsOf(CycleMission m) {
    return m.kind == CycleMission::Kind::Day ? kDayWords[size_t(m.number - 1)] : kTaskWords[size_t(m.number - 1)];
}

}  // namespace game::gameplay::flow
