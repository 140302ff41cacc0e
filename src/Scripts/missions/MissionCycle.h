// The cycle of missions that the radio offers one after another, kept as a slot 0..10 in IncomingMission. Each slot
// holds one day or one side task; starting a mission writes its own slot, and the next mission is the next slot.
#pragma once

#include <array>
#include <optional>

struct CycleMission {
    enum class Kind { Day, Task } kind;
    int number;  // the day 1..5 or the side task 1..6
};

inline constexpr std::array<CycleMission, 11> MissionCycle{{
    {CycleMission::Kind::Task, 1},  // 0
    {CycleMission::Kind::Task, 2},  // 1
    {CycleMission::Kind::Day, 2},   // 2
    {CycleMission::Kind::Task, 5},  // 3
    {CycleMission::Kind::Day, 5},   // 4
    {CycleMission::Kind::Task, 6},  // 5
    {CycleMission::Kind::Task, 4},  // 6
    {CycleMission::Kind::Day, 4},   // 7
    {CycleMission::Kind::Task, 3},  // 8
    {CycleMission::Kind::Day, 1},   // 9
    {CycleMission::Kind::Day, 3},   // 10
}};

// The mission in `slot`, or none for a slot outside the cycle.
constexpr std::optional<CycleMission> missionAtSlot(int slot) {
    if (slot < 0 || slot >= int(MissionCycle.size())) return std::nullopt;
    return MissionCycle[size_t(slot)];
}

// The slot of a mission, or none for a number that is no mission of that kind.
constexpr std::optional<int> slotOf(CycleMission::Kind kind, int number) {
    for (size_t i = 0; i < MissionCycle.size(); ++i)
        if (MissionCycle[i].kind == kind && MissionCycle[i].number == number) return int(i);
    return std::nullopt;
}

// One step on: the last slot wraps to the first; a value past the last stays where it is.
constexpr int nextSlot(int slot) {
    const int last = int(MissionCycle.size()) - 1;
    if (slot == last) return 0;
    return slot < last ? slot + 1 : slot;
}
