/*
 * Runs a cut scene off one clock. play rewinds the clock and clears the fired flags, advance moves
 * it on, and evaluate applies the tracks for the new time. Spans, keys and captions are worked out
 * afresh from that time, while sounds and signals are one-time events, held back by flags that run
 * parallel to their lists. Hooks and actions called during evaluate may stop the cut scene, so
 * playing_ is looked at again after activations and after each signal.
 */
#include "Engine/animation/Timeline.h"

#include <algorithm>

#include "Engine/animation/AnimationSystem.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace eng {

namespace {

// The start belongs to the span and the end does not, so spans 0..2 and 2..4 hand over at 2
// without a gap or an overlap.
bool within(float t, float start, float end) { return t >= start && t < end; }

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 just shape the curve between them.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

TransformKey sampleKeys(const std::vector<TransformKey>& keys, float t) {
    if (keys.empty()) return {t};
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // The checks above leave t before the last key, so the search stops inside the list. With keys
    // at 0, 2 and 4 and t = 3 it ends at i = 2, between the keys at 2 and 4, and u is 0.5.
    size_t i = 1;
    while (keys[i].time < t) ++i;
    const TransformKey& a = keys[i - 1];
    const TransformKey& b = keys[i];
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1;
    // At either end of the row there is no outer neighbour, so the nearer key stands in for it.
    Vec3 before = i >= 2 ? keys[i - 2].position : a.position;
    Vec3 after = i + 1 < keys.size() ? keys[i + 1].position : b.position;
    return {t, catmullRom(before, a.position, b.position, after, u), glm::slerp(a.rotation, b.rotation, u)};
}

Timeline& Timeline::activate(Object& target, float start, float end) {
    activations.push_back({&target, start, end});
    return *this;
}

Timeline& Timeline::move(Object& target, std::vector<TransformKey> keys, bool local) {
    // sampleKeys needs ascending times. Keys of equal time keep their given order, which makes a
    // jump: the pose arrives at the first and leaves from the second.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    moves.push_back({&target, local, std::move(keys)});
    return *this;
}

Timeline& Timeline::shot(Camera& camera, float start, float end, std::vector<TransformKey> keys) {
    // Sorted for sampleKeys as in move, but these times count from the start of the shot.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    shots.push_back({&camera, start, end, std::move(keys)});
    return *this;
}

Timeline& Timeline::sound(AudioSource& source, float time) {
    sounds.push_back({&source, time});
    return *this;
}

Timeline& Timeline::caption(std::string text, float start, float end) {
    captions.push_back({std::move(text), start, end});
    return *this;
}

Timeline& Timeline::signal(float time, std::string name, std::function<void()> action) {
    signals.push_back({time, std::move(name), std::move(action)});
    return *this;
}

void Timeline::play() {
    // The first frame applies time 0 onwards; nothing is switched from inside the hook that called this.
    playing_ = true;
    paused_ = false;
    time_ = 0;
    soundFired_.assign(sounds.size(), false);
    signalFired_.assign(signals.size(), false);
}

void Timeline::pause() {
    if (playing_) paused_ = true;
}

void Timeline::resume() { paused_ = false; }

void Timeline::stop() {
    // Makes a second stop harmless: listeners run once per stopped play, even if one of them calls
    // stop again, because playing_ is cleared before they are called.
    if (!playing_) return;
    playing_ = paused_ = false;
    time_ = 0;
    caption_.clear();
    releaseCameras();
    for (auto& listener : onStopped)
        if (listener) world().guarded(*this, "cut scene stop listener", listener);
}

void Timeline::onEnable() {
    world().system<AnimationSystem>().add(*this);
    if (playOnAwake) play();
}

void Timeline::onDisable() {
    stop();
    world().system<AnimationSystem>().remove(*this);
}

void Timeline::advance(float dt) {
    if (!playing_ || paused_) return;
    // Negative steps count as 0 and the clock is held at the duration: at 9.9 of 10, a step of 0.3
    // lands on 10. The tracks are applied there before stopping, so a cue at exactly 10 still
    // fires.
    time_ = std::min(time_ + std::max(dt, 0.0f), duration);
    evaluate(time_);
    if (playing_ && isActiveAndEnabled() && time_ >= duration && wrap == TimelineWrap::None) stop();
}

void Timeline::evaluate(float t) {
    applyActivations(t);
    // A span may have switched off the cut scene itself, which stops it.
    if (!playing_) return;
    for (auto& m : moves) {
        Object* o = m.target.get();
        if (!o || m.keys.empty()) continue;
        TransformKey k = sampleKeys(m.keys, t);
        if (m.local) {
            o->transform().setLocalPosition(k.position);
            o->transform().setLocalRotation(k.rotation);
        } else {
            o->transform().setPositionAndRotation(k.position, k.rotation);
        }
    }
    applyShots(t);

    caption_.clear();
    // Where captions overlap, the one later in the list shows.
    for (auto& c : captions)
        if (within(t, c.start, c.end)) caption_ = c.text;

    // Cues may be added while playing; a fresh one waits for the next play.
    soundFired_.resize(sounds.size(), true);
    signalFired_.resize(signals.size(), true);
    for (size_t i = 0; i < sounds.size(); ++i) {
        // A cue is due once its time is reached or passed, so a long frame does not skip it.
        if (soundFired_[i] || sounds[i].time > t) continue;
        soundFired_[i] = true;
        Ref<AudioSource> source = sounds[i].source;
        world().guarded(*this, "cut scene sound", [&] { source->play(); });
    }
    // Signals in time order, however many one frame passes.
    std::vector<size_t> due;
    // Indices are gathered before any action runs, since an action may add signals and move the
    // vector's storage. The action is copied below for the same reason.
    for (size_t i = 0; i < signals.size(); ++i)
        if (!signalFired_[i] && signals[i].time <= t) due.push_back(i);
    // If one frame passes signals at 1.8 and 1.2, the one at 1.2 runs first; equal times keep list
    // order.
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) { return signals[a].time < signals[b].time; });
    for (size_t i : due) {
        signalFired_[i] = true;
        if (auto action = signals[i].action)
            world().guarded(*this, "cut scene signal '" + signals[i].name + "'", action);
        // An action that stops the cut scene drops the signals still waiting in this frame.
        if (!playing_) return;
    }
}

void Timeline::applyActivations(float t) {
    for (size_t i = 0; i < activations.size(); ++i) {
        Object* o = activations[i].target.get();
        if (!o) continue;
        // Later spans of the same object are settled with its first.
        bool first = true;
        for (size_t j = 0; j < i && first; ++j) first = activations[j].target.get() != o;
        if (!first) continue;
        bool on = false;
        // The object is on if any of its spans covers t. With spans 0..2 and 5..7, time 6 turns it
        // on once, where settling each span alone would switch it off and on again.
        for (auto& span : activations)
            if (span.target.get() == o && within(t, span.start, span.end)) on = true;
        if (o->activeSelf() != on) o->setActive(on);
        if (!playing_) return;
    }
}

void Timeline::applyShots(float t) {
    for (size_t i = 0; i < shots.size(); ++i) {
        Camera* cam = shots[i].camera.get();
        if (!cam) continue;
        const CameraShot* live = nullptr;
        // Looks through every shot of this camera, so a camera with several shots gets the same
        // answer at each of them. Of overlapping shots the later in the list wins.
        for (auto& s : shots)
            if (s.camera.get() == cam && within(t, s.start, s.end)) live = &s;
        if (!live) {
            if (cam->enabled()) cam->setEnabled(false);
            continue;
        }
        if (!live->keys.empty()) {
            // A shot starting at 4 reads its keys at 1.5 when the clock shows 5.5. A shot without
            // keys leaves the camera where it stands.
            TransformKey k = sampleKeys(live->keys, t - live->start);
            cam->transform().setPositionAndRotation(k.position, k.rotation);
        }
        cam->priority = kCutSceneCameraPriority;
        if (!cam->enabled()) cam->setEnabled(true);
    }
}

void Timeline::releaseCameras() {
    for (auto& s : shots)
        if (Camera* cam = s.camera.get(); cam && cam->enabled()) cam->setEnabled(false);
}

}  // namespace eng
