// The ad layer's events, and one shared instance of each that raisers pass to the bus.
#pragma once

#include "Ads/EventSystem/GameEvent.h"

// The manager's start-up has run its course, whether or not a network started.
class AdManagerInitializedEvent : public GameEvent {};
// Network B granted a rewarded video's reward.
class RewardedVideoCompletedEvent : public GameEvent {};
class RewardedVideoNotCompletedEvent : public GameEvent {};
class RewardedVideoShowing : public GameEvent {};

struct AdEvents {
    static inline const ::AdManagerInitializedEvent AdManagerInitializedEvent{};
    static inline const ::RewardedVideoCompletedEvent RewardedVideoCompletedEvent{};
    static inline const ::RewardedVideoNotCompletedEvent RewardedVideoNotCompletedEvent{};
    static inline const ::RewardedVideoShowing RewardedVideoShowing{};
};
