/*
 * Turns a parameter value into clip weights and keeps the states that hold those clips. A state
 * with its own clip gives that clip full weight, and a blend tree mixes the two motions around the
 * parameter.
 */
#include "Engine/animation/AnimatorController.h"

#include <algorithm>

namespace eng {

bool AnimatorState::loops() const {
    if (clip) return clip->loop;
    return std::any_of(motions.begin(), motions.end(), [](auto& m) { return m.clip && m.clip->loop; });
}

std::vector<std::pair<const AnimationClip*, float>> AnimatorState::weights(float p) const {
    if (clip) return {{clip.get(), 1.0f}};
    if (motions.empty()) return {};
    if (p <= motions.front().threshold) return {{motions.front().clip.get(), 1.0f}};
    if (p >= motions.back().threshold) return {{motions.back().clip.get(), 1.0f}};
    // Here p lies strictly between the first and last thresholds, so the first motion at or above
    // it closes the pair. With thresholds 2 and 6, p = 3 gives t = 0.25: weights 0.75 and 0.25.
    for (size_t i = 1; i < motions.size(); ++i) {
        const BlendMotion& lo = motions[i - 1];
        const BlendMotion& hi = motions[i];
        if (p <= hi.threshold) {
            float span = hi.threshold - lo.threshold;
            float t = span > 0 ? (p - lo.threshold) / span : 1;
            return {{lo.clip.get(), 1 - t}, {hi.clip.get(), t}};
        }
    }
    return {{motions.back().clip.get(), 1.0f}};
}

AnimatorState& AnimatorController::addState(std::string name, ClipPtr clip, float speed) {
    // The returned reference holds until another state is added, which may move the vector's
    // storage.
    AnimatorState& s = states_.emplace_back();
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.speed = speed;
    return s;
}

AnimatorState& AnimatorController::addBlendTree(std::string name, std::string parameter,
                                                std::vector<BlendMotion> motions, float speed) {
    // weights relies on ascending thresholds; motions with equal ones keep the order given.
    std::stable_sort(motions.begin(), motions.end(), [](auto& a, auto& b) { return a.threshold < b.threshold; });
    AnimatorState& s = states_.emplace_back();
    s.name = std::move(name);
    s.parameter = std::move(parameter);
    s.motions = std::move(motions);
    s.speed = speed;
    return s;
}

const AnimatorState* AnimatorController::find(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace eng
