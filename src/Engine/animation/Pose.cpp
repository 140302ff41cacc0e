/*
 * Mixes two poses joint by joint, positions in a straight line and rotations along the arc between
 * them.
 */
#include "Engine/animation/Pose.h"

namespace eng {

JointPose blend(const JointPose& a, const JointPose& b, float t) {
    return {lerp(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t)};
}

Pose blend(const Pose& a, const Pose& b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    // Starting from a copy keeps the joints that b lacks.
    Pose out = a;
    for (auto& [name, pb] : b.joints) {
        auto it = out.joints.find(name);
        if (it == out.joints.end())
            out.joints.emplace(name, pb);
        else
            it->second = blend(it->second, pb, t);
    }
    return out;
}

}  // namespace eng
