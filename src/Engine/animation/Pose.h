// A pose of a jointed figure: for each joint, named by its path of children under the animated object
// ("hips/torso/armL"), a local position and rotation.
#pragma once

#include <map>
#include <string>

#include "Engine/core/Math.h"

namespace eng {

struct JointPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

struct Pose {
    std::map<std::string, JointPose> joints;

    Pose& set(std::string joint, Vec3 position, Quat rotation) {
        joints[std::move(joint)] = {position, rotation};
        return *this;
    }
    // Only the rotation, the joint staying where `position` puts it.
    Pose& set(std::string joint, Vec3 position, Vec3 eulerDegrees) {
        return set(std::move(joint), position, fromEuler(eulerDegrees));
    }
};

JointPose blend(const JointPose& a, const JointPose& b, float t);
// A joint that only one side has keeps that side's value.
Pose blend(const Pose& a, const Pose& b, float t);

}  // namespace eng
