/*
 * Keeps a clip's poses and events sorted by time as they are added, and relies on that order to
 * find the two keys around a moment or the events in a stretch of it.
 */
#include "Engine/animation/AnimationClip.h"

#include <algorithm>

namespace eng {

AnimationClip& AnimationClip::key(float time, Pose pose) {
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    keys.insert(at, {time, std::move(pose)});
    length_ = std::max(length_, time);
    return *this;
}

AnimationClip& AnimationClip::on(float time, std::string eventName, std::function<void()> action) {
    events.push_back({time, std::move(eventName), std::move(action)});
    // Stable, so events at the same time fire in the order they were added.
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return *this;
}

Pose AnimationClip::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().pose;
    if (time >= keys.back().time) return keys.back().pose;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    // With keys at 1 s and 3 s, a time of 1.5 s gives (1.5 - 1) / 2 = 0.25, a quarter of the way
    // to the later pose.
    return blend(prev->pose, next->pose, span > 0 ? (time - prev->time) / span : 1);
}

void AnimationClip::eventsIn(float from, float to, std::vector<const AnimationEvent*>& out) const {
    for (auto& e : events)
        if (e.time >= from && e.time < to) out.push_back(&e);
}

void AnimationClip::eventsToEnd(float from, std::vector<const AnimationEvent*>& out) const {
    for (auto& e : events)
        if (e.time >= from) out.push_back(&e);
}

}  // namespace eng
