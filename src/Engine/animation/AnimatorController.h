// The states an animator can be in, by name: each plays one clip at a speed, or blends a row of clips by a float
// parameter (walk to run by speed). Shared by every figure that moves alike.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/animation/AnimationClip.h"

namespace eng {

struct BlendMotion {
    ClipPtr clip;
    float threshold = 0;  // the parameter value at which this clip plays alone
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;  // a single clip, or empty for a blend tree
    float speed = 1;
    std::string parameter;             // blend trees: the float that picks the mix
    std::vector<BlendMotion> motions;  // blend trees, by threshold

    bool isBlendTree() const { return !motions.empty(); }
    bool loops() const;
    // Clips with their weights for a parameter value; at most two carry weight.
    std::vector<std::pair<const AnimationClip*, float>> weights(float parameter) const;
};

class AnimatorController {
public:
    // The first state added is where an animator starts.
    AnimatorState& addState(std::string name, ClipPtr clip, float speed = 1);
    AnimatorState& addBlendTree(std::string name, std::string parameter, std::vector<BlendMotion> motions,
                                float speed = 1);
    const AnimatorState* find(std::string_view name) const;
    const std::vector<AnimatorState>& states() const { return states_; }

private:
    std::vector<AnimatorState> states_;
};

using ControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace eng
