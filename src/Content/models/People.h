// The people of the city and the police dog, as template objects: each function builds one at the origin, facing +z,
// with the soles at y = 0. The root carries the kind's name; its "Model" child holds the jointed figure, its size and
// its Animator, so that the root is free for the body and behaviour that the scene adds.
//
// Everybody shares one figure (hips, torso, head, two-part arms and legs) in their own clothes, colours and size; the
// dog has a four-legged figure of its own. Meshes are built once per look and shared, so crowds draw in few batches.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/graphics/Mesh.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace game::people {

// The player: a police officer in uniform and cap.
eng::Object& officer(eng::World& w);
// His sheriff, in the brown of his rank: a tan shirt, a star, a moustache and a broad build.
eng::Object& sheriff(eng::World& w);
// The walkers, by the civilians' variant number 1..8: a man in a suit, a woman in a dress, a young woman, a young
// man, an old man, an old woman, a boy and a girl. Other numbers wrap round.
eng::Object& walker(eng::World& w, int variant);
inline constexpr int kWalkerVariants = 8;
// A rider on a bicycle, variants 1..3.
eng::Object& cyclist(eng::World& w, int variant);
inline constexpr int kCyclistVariants = 3;
// Gangsters (dark clothes, bandanas, gold), variants 1..3.
eng::Object& gangster(eng::World& w, int variant);
// Monsters (big, odd skins, horns), variants 1..3.
eng::Object& monster(eng::World& w, int variant);
// Magicians (robe, pointed hat, beard), 1 blue and 2 red.
eng::Object& magician(eng::World& w, int variant);
eng::Object& policeDog(eng::World& w);

// A bicycle standing on its wheels: frame, fork, bars, saddle, and the crank and wheels as joints ("Crank",
// "WheelF", "WheelB") that the cyclist's pedalling turns.
eng::Object& bicycle(eng::World& w, eng::Object& parent, eng::Color frame);

// Things held in a person's right hand, on the forearm joint: returned so that the scene can put the weapon's
// component on them.
eng::Object& pistol(eng::World& w, eng::Object& person);
eng::Object& nightStick(eng::World& w, eng::Object& person);
// The villains' arms: a sword and an axe pointing ahead of the fist, a shield strapped to the left forearm, and a
// magician's staff held upright with a stone of its own colour on top.
eng::Object& sword(eng::World& w, eng::Object& person);
eng::Object& axe(eng::World& w, eng::Object& person);
eng::Object& shield(eng::World& w, eng::Object& person);
eng::Object& staff(eng::World& w, eng::Object& person, eng::Color gem);

// How tall a built person stands, for the size of its capsule.
float heightOf(const eng::Object& person);

}  // namespace game::people
