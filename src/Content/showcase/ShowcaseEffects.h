// The showcase's effects, each in its power's own colour: what the demos switch on and off (the fire stream, the eye
// beams and their burst, the sparks of the shock, the shock stick's tip, the cuffs on the arrested double) and the
// templates they spawn (the projectiles, the caught targets, the burnt skeletons).
#pragma once

#include "Engine/core/Math.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace game::showcase::effects {

// Shown and hidden by the demos.
eng::Object& fireStream(eng::World& w, eng::Object& player);
eng::Object& eyeBeams(eng::World& w, eng::Object& player);
eng::Object& laserBurst(eng::World& w, eng::Object& parent, eng::Vec3 at);
eng::Object& groundSparks(eng::World& w, eng::Object& parent, eng::Vec3 at);
void electricTip(eng::World& w, eng::Object& stick);
void cuffsOn(eng::World& w, eng::Object& person);
// Crackling sparks round a shocked body, shown with it.
void shockSparks(eng::World& w, eng::Object& person);

// Templates: each builds one copy at the origin, facing +z.
eng::Object& skeleton(eng::World& w, const char* name, double life);
eng::Object& bubbleTrap(eng::World& w);
eng::Object& cageTrap(eng::World& w);
eng::Object& balloonTrap(eng::World& w);
eng::Object& zapBall(eng::World& w);
eng::Object& bubbleBall(eng::World& w);
eng::Object& cageBall(eng::World& w);
eng::Object& balloonBall(eng::World& w);
eng::Object& cuffsBall(eng::World& w);

}  // namespace game::showcase::effects
