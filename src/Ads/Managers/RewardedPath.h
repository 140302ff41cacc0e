// The rewarded path that every rewarded caller but the banner-removal offer follows: on a low-end device, or when
// network B has nothing ready, network A's rewarded video with the reward as its action; otherwise the manager's
// rewarded video with the reward as its delegate. The reward comes only through that action or delegate, and not at
// all when no ad shows.
#pragma once

#include <functional>

namespace eng {
class World;
}

// The reward must stand its requester being gone by the time it comes: it holds Refs, not pointers.
void ShowRewardedVideo(eng::World& world, std::function<void()> reward);
