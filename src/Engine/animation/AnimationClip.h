// A keyed motion: poses at times, played once or looping, with events that fire as the playhead passes them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/animation/Pose.h"

namespace eng {

struct Keyframe {
    float time = 0;
    Pose pose;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::function<void()> action;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string n, bool looping = true) : name(std::move(n)), loop(looping) {}

    std::string name;
    bool loop = true;
    std::vector<Keyframe> keys;  // by time
    std::vector<AnimationEvent> events;

    // Adds a key, keeping the keys in time order; the length grows to cover it.
    AnimationClip& key(float time, Pose pose);
    // `action` runs once each time a pass of the clip reaches `time`.
    AnimationClip& on(float time, std::string eventName, std::function<void()> action);
    float length() const { return length_; }
    void setLength(float seconds) { length_ = seconds; }

    // The pose at `time` seconds into one pass (clamped to the pass), eased linearly between keys.
    Pose sample(float time) const;
    // The events whose time lies in [from, to), times within one pass, in time order.
    void eventsIn(float from, float to, std::vector<const AnimationEvent*>& out) const;
    // The events from `from` to the very end of the pass, the end itself included.
    void eventsToEnd(float from, std::vector<const AnimationEvent*>& out) const;

private:
    float length_ = 0;
};

using ClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace eng
