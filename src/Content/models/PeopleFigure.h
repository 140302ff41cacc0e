// The shared human figure, dressed: what a look is made of, and the builder that turns a look into the jointed
// figure under a person's "Model" object. Used by the files that build the kinds of people.
#pragma once

#include <string>

#include "Engine/animation/AnimatorController.h"
#include "Engine/core/Math.h"
#include "Engine/graphics/Material.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace game::people {

enum class Hair { None, Short, Long, Ponytail, Bun, Pigtails, Fringe };
enum class Hat { None, PoliceCap, Cap, Beanie, Bandana, Horns, Pointed, Helmet, Hood };
enum class Face { Plain, Sunglasses, Glasses, Beard, Monster, Moustache };
// Extras on the torso.
enum Extra : unsigned {
    kNoExtras = 0,
    kBadge = 1 << 0,
    kTie = 1 << 1,
    kEpaulettes = 1 << 2,
    kChain = 1 << 3,
    kSpikes = 1 << 4,
    kClaws = 1 << 5,
    kHolster = 1 << 6,
    kStripe = 1 << 7,
    kBag = 1 << 8,
    kGloves = 1 << 9,
    kTrim = 1 << 10,
};

struct Look {
    std::string name;  // names the shared meshes: one look, one set
    eng::Color skin, hair, shirt, sleeves, legs, shoes, belt, hat, accent;
    Hair hairStyle = Hair::Short;
    Hat hatStyle = Hat::None;
    Face face = Face::Plain;
    unsigned extras = kNoExtras;
    float scale = 1;      // of the whole figure
    float girth = 1;      // of the limbs' thickness and the body's depth
    float shoulders = 1;  // of the chest's width, 0.9 to 1.05: the arms hang at the rig's shoulders
    bool shortSleeves = false;
    bool skirt = false;  // a skirt over the thighs, bare legs below
    bool robe = false;   // a long robe to the ankles
};

// The lit material every person shares: colours come with the vertices.
eng::MaterialPtr personMaterial();
// Builds the joints and their meshes under `model`, in the rest pose of the rig.
void dress(eng::World& w, eng::Object& model, const Look& look);
// A root named `name` with a "Model" child dressed in `look`, scaled, and animated by `states`.
eng::Object& person(eng::World& w, const char* name, const Look& look, eng::ControllerPtr states);

}  // namespace game::people
