// The power showcase's stage: a lit platform in a plaza, the officer who shows the powers and the gangster he shows
// them on, the doubles and effects each demo switches, the templates it spawns, the camera rig and the dog's cut
// scene. Built once per visit; the scene hands the pieces to the showcase controller.
//
// The officer stands at the origin facing +z and the target 6 m ahead facing him; the camera looks on from behind
// the officer's left shoulder.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"
#include "Scripts/powers/DemoSkills_Controller.h"

namespace eng {
class Animator;
class Object;
class World;
}  // namespace eng

namespace game::showcase {

inline constexpr eng::Vec3 kTargetAt{0, 0, 6};

// Rises at `rise` metres a second and leaves the stage after `life` seconds: the caught targets that the camera
// follows for longer than a bubble lasts, and the burnt skeletons.
struct FloatAway : eng::Component {
    float rise = 0;
    double life = 3;
    void start() override;
    void update() override;
    void Late();
};

// The dog's cut scene: the police dog races from the officer to the fleeing thief, who goes down when it reaches
// him. It plays from its start each time its object is switched on.
struct DogChase : eng::Component {
    eng::Ref<eng::Object> dog, thief;
    eng::Ref<eng::Animator> dogAnimator, thiefAnimator;
    float elapsed = 0;
    void onEnable() override;
    void update() override;
};

// Fills every stage field of `c`: figures, effects, templates, sources and clips, the camera rig and the cut scene.
void buildStage(eng::World& w, DemoSkills_Controller& c);

}  // namespace game::showcase
