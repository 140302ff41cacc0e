/*
 * Plays a controller's states on the joints below its object. play and crossFade only choose the
 * state; advance, called by the animation system, moves the phase, samples the pose, mixes in the
 * state being left, writes the joints and then runs the events passed. The phase is a fraction of
 * a pass from 0 to 1, so clips of different lengths can be blended in step.
 */
#include "Engine/animation/Animator.h"

#include "Engine/animation/AnimationSystem.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace eng {

namespace {
// More passes than this in one frame means a clip of almost no length; the rest are skipped.
constexpr int kMaxPassesPerFrame = 16;
}  // namespace

// Fails on an inactive object before `index` is set, so callers must not use it after a false.
// Should two states share a name, the later one wins.
bool Animator::accepts(std::string_view state, int& index) const {
    if (!object().activeInHierarchy()) return false;
    index = -1;
    if (controller)
        for (size_t i = 0; i < controller->states().size(); ++i)
            if (controller->states()[i].name == state) index = int(i);
    if (index < 0) {
        log::error("{} has no state '{}'", describe(), state);
        return false;
    }
    return true;
}

void Animator::play(std::string_view state) {
    int index;
    if (!accepts(state, index)) return;
    // Ends a running fade even when the state is already current; that state then goes on from its
    // phase instead of starting over.
    fadeLength_ = 0;
    if (current_.state == index) return;
    current_ = {index, 0, false};
}

void Animator::crossFade(std::string_view state, float seconds) {
    int index;
    if (!accepts(state, index)) return;
    if (seconds <= 0 || current_.state < 0) {
        fadeLength_ = 0;
        current_ = {index, 0, false};
        return;
    }
    // Unlike play, this restarts a state that is already current, fading from its old phase. A
    // fade begun during another drops the oldest state at once.
    previous_ = current_;
    current_ = {index, 0, false};
    fade_ = 0;
    fadeLength_ = seconds;
}

bool Animator::hasState(std::string_view state) const { return controller && controller->find(state); }

const std::string& Animator::currentState() const {
    static const std::string none;
    return controller && current_.state >= 0 ? controller->states()[size_t(current_.state)].name : none;
}

void Animator::setFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), value);
    else
        it->second = value;
}

float Animator::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0 : it->second;
}

void Animator::onEnable() {
    world().system<AnimationSystem>().add(*this);
    if (current_.state < 0 && controller && !controller->states().empty()) current_ = {0, 0, false};
}

void Animator::onDisable() { world().system<AnimationSystem>().remove(*this); }

void Animator::step(Playback& p, float dt, std::vector<const AnimationEvent*>* events) {
    const AnimatorState& s = controller->states()[size_t(p.state)];
    auto mix = s.weights(getFloat(s.parameter));
    float length = 0;
    const AnimationClip* lead = nullptr;
    float leadWeight = -1;
    for (auto& [clip, w] : mix) {
        if (!clip) continue;
        // The pass length is the weighted mean: clips of 1 s and 2 s at weights 0.25 and 0.75 give
        // 1.75 s.
        length += clip->length() * w;
        if (w > leadWeight) lead = clip, leadWeight = w;
    }
    float delta = dt * s.speed * speed;
    if (length <= 0 || delta <= 0 || !lead) return;

    // Every clip of a blend keeps the same phase, so feet stay in step; the heaviest one's events fire.
    float from = p.phase, to = p.phase + delta / length, leadLength = lead->length();
    if (s.loops()) {
        // A step from 0.9 to 1.2 collects the events from 0.9 to the end, then those from 0 to 0.2
        // below.
        for (int pass = 0; to >= 1 && pass < kMaxPassesPerFrame; ++pass) {
            if (events) lead->eventsIn(from * leadLength, leadLength, *events);
            from = 0;
            to -= 1;
        }
        // Drops the whole passes left over when the limit was reached.
        to = std::fmod(to, 1.0f);
        if (events) lead->eventsIn(from * leadLength, to * leadLength, *events);
    } else if (to >= 1) {
        to = 1;
        // The phase stays at 1 from now on, so without `ended` an event at the very end would fire
        // every frame.
        if (events && !p.ended) lead->eventsToEnd(from * leadLength, *events);
        p.ended = true;
    } else if (events) {
        lead->eventsIn(from * leadLength, to * leadLength, *events);
    }
    p.phase = to;
}

Pose Animator::sample(const Playback& p) const {
    const AnimatorState& s = controller->states()[size_t(p.state)];
    Pose out;
    float total = 0;
    for (auto& [clip, w] : s.weights(getFloat(s.parameter))) {
        if (!clip || w <= 0) continue;
        Pose one = clip->sample(p.phase * clip->length());
        total += w;
        // Folds the clips in one by one, each by its share of the weight so far. For 0.5, 0.3 and
        // 0.2 the second blends at 0.3 / 0.8 = 0.375 and the third at 0.2, which leaves each its
        // own weight.
        out = total == w ? std::move(one) : blend(out, one, w / total);
    }
    return out;
}

void Animator::advance(float dt) {
    if (!controller || controller->states().empty()) return;
    size_t states = controller->states().size();
    // A controller handed over after the hooks ran, or swapped for a smaller one, starts at its first state.
    if (current_.state < 0 || size_t(current_.state) >= states) current_ = {0, 0, false};
    // A previous state of -1 turns into a huge number here and so cancels the fade too.
    if (size_t(previous_.state) >= states) fadeLength_ = 0;
    std::vector<const AnimationEvent*> events;
    step(current_, dt, &events);
    pose_ = sample(current_);
    if (fadeLength_ > 0) {
        // No event list: the state being left keeps moving but fires nothing.
        step(previous_, dt, nullptr);
        fade_ += dt;
        if (fade_ >= fadeLength_)
            fadeLength_ = 0;
        else
            pose_ = blend(sample(previous_), pose_, fade_ / fadeLength_);
    }
    write(pose_);
    // Run last, because an action may change the state or switch objects. The list points into the
    // clips, so an action must not add events to a clip that is playing.
    for (const AnimationEvent* e : events)
        if (e->action) world().guarded(*this, "animation event '" + e->name + "'", [&] { e->action(); });
}

void Animator::write(const Pose& pose) {
    for (auto& [path, joint] : pose.joints) {
        auto it = joints_.find(path);
        if (it == joints_.end()) {
            Object* found = object().find(path);
            if (!found) log::warn("{} finds no joint '{}'", describe(), path);
            // A joint that isn't found is stored as well, so the warning comes once per path; one
            // created later under that path is not picked up.
            it = joints_.emplace(path, Ref<Object>(found)).first;
        }
        if (Object* o = it->second.get()) o->transform().setLocalPositionAndRotation(joint.position, joint.rotation);
    }
}

}  // namespace eng
