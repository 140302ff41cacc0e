/*
 * Turns a Look into a jointed, coloured figure. person makes the root and its scaled Model child,
 * dress hangs the joints below it at the rig's positions, and each joint asks for its mesh by the
 * look's name and the part's. The first request builds that mesh and keeps it for the rest of the
 * run; later ones get the same mesh back, so a look's name must stand for one set of colours and
 * shapes. Each mesh is modelled round its own joint at the origin, limbs hanging down -y, so that
 * turning a joint bends the figure there.
 */
#include "Content/models/PeopleFigure.h"

#include <functional>
#include <map>
#include <memory>

#include "Content/animations/PeopleAnimations.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"

namespace game::people {

using namespace eng;

namespace {

constexpr Color kEye = Color::hex(0x1E2230), kWhite = Color::hex(0xF4F4F0), kGold = Color::hex(0xF2C14E),
                kBlack = Color::hex(0x1A1C22), kMonsterEye = Color::hex(0xFFE14D);

// Scales the colour channels and keeps alpha. Factors here run from 0.55 to 0.92, all darker;
// nothing clamps the result of a factor above 1.
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Meshes are the same for every person of a look; they are made once and shared, so the renderer can batch them.
// Limbs, hands and feet are plain boxes: the rounded head, torso and hips carry the toy look, and a crowd is drawn
// with far fewer corners.
MeshPtr shared(const std::string& key, const std::function<void(MeshBuilder&)>& build) {
    static std::map<std::string, MeshPtr> made;
    // Only the key is compared. A second look with the same name but other colours would get the
    // first look's mesh, and its build function would not run.
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    MeshBuilder b(key);
    // The builder runs inside this call and is not stored, so the callers' lambdas may capture the
    // look by reference.
    build(b);
    return made.emplace(key, b.build()).first->second;
}

// The position is local to the parent joint, so a move or turn of the parent carries everything
// below it.
Object& joint(World& w, Object& parent, const char* name, Vec3 at, MeshPtr mesh) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPosition(at);
    o.add<MeshRenderer>(std::move(mesh), personMaterial());
    return o;
}

// Works in the head's space, where the skull reaches y = 0.2575 and is 0.21 wide. Each style's cap
// is a little larger than that, and its back slab sits near z = -0.1, so the face stays free. Hair
// is built even under a hat.
void hair(MeshBuilder& b, const Look& l) {
    const Color c = l.hair;
    switch (l.hairStyle) {
        case Hair::None:
            break;
        case Hair::Short:
            b.box({0.225f, 0.06f, 0.235f}, c, place({0, 0.245f, -0.005f}), 0.02f);
            b.box({0.225f, 0.14f, 0.05f}, c, place({0, 0.18f, -0.1f}), 0.02f);
            break;
        case Hair::Fringe:
            b.box({0.225f, 0.07f, 0.24f}, c, place({0, 0.245f, 0}), 0.02f);
            b.box({0.2f, 0.05f, 0.04f}, c, place({0.02f, 0.21f, 0.1f}, {0, 0, -8}));
            b.box({0.23f, 0.16f, 0.05f}, c, place({0, 0.17f, -0.1f}), 0.02f);
            break;
        case Hair::Long:
            b.box({0.235f, 0.07f, 0.245f}, c, place({0, 0.245f, 0}), 0.02f);
            b.box({0.25f, 0.34f, 0.07f}, c, place({0, 0.09f, -0.1f}), 0.02f);
            // Side locks from 0.10 to 0.13 out, which cover the ears.
            for (float x : {-1.0f, 1.0f}) b.box({0.03f, 0.22f, 0.16f}, c, place({x * 0.115f, 0.12f, -0.02f}));
            break;
        case Hair::Ponytail:
            b.box({0.23f, 0.07f, 0.24f}, c, place({0, 0.245f, 0}), 0.02f);
            b.box({0.23f, 0.15f, 0.05f}, c, place({0, 0.18f, -0.1f}), 0.02f);
            b.box({0.07f, 0.2f, 0.07f}, c, place({0, 0.1f, -0.15f}, {-15, 0, 0}), 0.02f);
            break;
        case Hair::Bun:
            b.box({0.225f, 0.06f, 0.235f}, c, place({0, 0.245f, -0.005f}), 0.02f);
            b.box({0.225f, 0.12f, 0.05f}, c, place({0, 0.19f, -0.1f}), 0.02f);
            b.sphere(0.065f, 8, 5, c, place({0, 0.27f, -0.1f}));
            break;
        case Hair::Pigtails:
            b.box({0.23f, 0.07f, 0.24f}, c, place({0, 0.245f, 0}), 0.02f);
            b.box({0.23f, 0.15f, 0.05f}, c, place({0, 0.18f, -0.1f}), 0.02f);
            for (float x : {-1.0f, 1.0f})
                b.box({0.06f, 0.16f, 0.06f}, c, place({x * 0.14f, 0.14f, -0.06f}, {0, 0, x * 20}), 0.02f);
            break;
    }
}

// Hats go over whatever hair was added, so their sizes allow for it: the cap spans y = 0.225 to
// 0.305 and covers short hair, which ends at 0.275. A style without a case here would draw
// nothing.
void hat(MeshBuilder& b, const Look& l) {
    const Color c = l.hat;
    switch (l.hatStyle) {
        case Hat::None:
            break;
        case Hat::PoliceCap:
            b.cylinder(0.13f, 0.135f, 0.07f, 10, c, place({0, 0.265f, 0}));
            b.cylinder(0.155f, 0.155f, 0.035f, 10, c, place({0, 0.31f, 0.01f}, {-6, 0, 0}));
            b.box({0.2f, 0.018f, 0.09f}, kBlack, place({0, 0.245f, 0.13f}, {12, 0, 0}));
            b.box({0.26f, 0.018f, 0.26f}, shade(c, 0.6f), place({0, 0.235f, 0}));
            b.box({0.045f, 0.045f, 0.012f}, kGold, place({0, 0.285f, 0.135f}));
            break;
        case Hat::Cap:
            b.box({0.235f, 0.08f, 0.245f}, c, place({0, 0.265f, 0}), 0.03f);
            b.box({0.2f, 0.016f, 0.13f}, c, place({0, 0.235f, 0.17f}));
            break;
        case Hat::Beanie:
            b.cylinder(0.13f, 0.105f, 0.13f, 9, c, place({0, 0.28f, 0}));
            b.cylinder(0.135f, 0.135f, 0.04f, 9, shade(c, 0.8f), place({0, 0.225f, 0}));
            break;
        case Hat::Bandana:
            b.box({0.235f, 0.07f, 0.245f}, c, place({0, 0.225f, 0}), 0.02f);
            b.box({0.23f, 0.04f, 0.24f}, c, place({0, 0.26f, 0}), 0.02f);
            b.wedge({0.06f, 0.1f, 0.05f}, c, place({0, 0.19f, -0.14f}, {160, 0, 0}));
            break;
        case Hat::Horns:
            for (float x : {-1.0f, 1.0f}) {
                // A top radius of zero makes a point, and the mirrored roll leans each horn
                // outwards.
                b.cylinder(0.045f, 0.0f, 0.2f, 6, c, place({x * 0.1f, 0.32f, 0}, {0, 0, -x * 28}));
                b.cylinder(0.05f, 0.05f, 0.03f, 6, shade(c, 0.7f), place({x * 0.085f, 0.245f, 0}, {0, 0, -x * 28}));
            }
            break;
        case Hat::Pointed:
            b.cylinder(0.23f, 0.23f, 0.025f, 12, c, place({0, 0.25f, 0}));
            // The negative pitch tips the cone's point backwards.
            b.cylinder(0.14f, 0.0f, 0.46f, 10, c, place({0, 0.48f, -0.02f}, {-10, 0, 0}));
            b.cylinder(0.143f, 0.14f, 0.045f, 10, l.accent, place({0, 0.285f, 0}));
            b.box({0.06f, 0.06f, 0.01f}, kGold, place({0, 0.4f, 0.085f}, {-12, 0, 45}));
            break;
        case Hat::Helmet:
            b.box({0.25f, 0.1f, 0.29f}, c, place({0, 0.275f, -0.01f}), 0.045f);
            for (float x : {-0.06f, 0.0f, 0.06f})
                b.box({0.025f, 0.02f, 0.26f}, shade(c, 0.55f), place({x, 0.33f, -0.01f}));
            break;
        case Hat::Hood:
            b.box({0.26f, 0.1f, 0.27f}, c, place({0, 0.25f, -0.01f}), 0.04f);
            b.box({0.26f, 0.26f, 0.06f}, c, place({0, 0.15f, -0.125f}), 0.03f);
            for (float x : {-1.0f, 1.0f}) b.box({0.03f, 0.24f, 0.2f}, c, place({x * 0.125f, 0.15f, -0.02f}));
            break;
    }
}

// Eyes, nose and mouth are built for every face, and the chosen style is laid over them. Depths
// matter here: the skull's front is at z = 0.11 and the eyes reach 0.123, so both kinds of glasses
// go out to 0.128 to cover them.
void face(MeshBuilder& b, const Look& l) {
    const bool monster = l.face == Face::Monster;
    const Color eye = monster ? kMonsterEye : kEye;
    const Vec3 eyeSize = monster ? Vec3(0.055f, 0.035f, 0.02f) : Vec3(0.032f, 0.04f, 0.02f);
    // For a monster the tilt is mirrored, which lifts the outer ends of the eyes and lowers the
    // inner ones into a scowl.
    for (float x : {-1.0f, 1.0f}) b.box(eyeSize, eye, place({x * 0.052f, 0.15f, 0.113f}, {0, 0, monster ? x * 14 : 0}));
    b.box({0.035f, 0.05f, 0.04f}, shade(l.skin, 0.9f), place({0, 0.11f, 0.12f}), 0.01f);
    b.box({0.07f, 0.014f, 0.01f}, shade(l.skin, 0.55f), place({0, 0.065f, 0.113f}));
    switch (l.face) {
        case Face::Sunglasses:
            b.box({0.21f, 0.045f, 0.02f}, kBlack, place({0, 0.152f, 0.118f}));
            break;
        case Face::Glasses:
            for (float x : {-1.0f, 1.0f}) b.box({0.06f, 0.05f, 0.012f}, kBlack, place({x * 0.052f, 0.15f, 0.122f}));
            break;
        case Face::Beard:
            // Reaches z = 0.125, in front of the mouth at 0.118, and so hides it. The wedge below
            // is turned over to taper downwards. Both take the hair's colour, whatever the hair
            // style.
            b.box({0.22f, 0.1f, 0.06f}, l.hair, place({0, 0.05f, 0.095f}), 0.02f);
            b.wedge({0.16f, 0.14f, 0.06f}, l.hair, place({0, -0.03f, 0.1f}, {180, 0, 0}));
            break;
        case Face::Moustache:
            // Fits between the nose, which ends at y = 0.085, and the top of the mouth at 0.072.
            b.box({0.09f, 0.025f, 0.02f}, l.hair, place({0, 0.085f, 0.12f}));
            break;
        case Face::Monster:
            for (float x : {-0.03f, 0.03f})
                b.cylinder(0.012f, 0, 0.04f, 4, kWhite, place({x, 0.055f, 0.115f}, {180, 0, 0}));
            for (float x : {-1.0f, 1.0f})
                b.wedge({0.03f, 0.1f, 0.08f}, l.skin, place({x * 0.125f, 0.19f, 0}, {-90, 0, x * 20}));
            break;
        case Face::Plain:
            break;
    }
}

// The origin is the neck joint and the skull starts just above it, so the head nods from the neck.
MeshPtr headMesh(const Look& l) {
    return shared(l.name + "/Head", [&](MeshBuilder& b) {
        b.box({0.21f, 0.235f, 0.22f}, l.skin, place({0, 0.14f, 0}), 0.05f);
        for (float x : {-1.0f, 1.0f})
            b.box({0.03f, 0.06f, 0.045f}, shade(l.skin, 0.92f), place({x * 0.108f, 0.13f, 0}));
        face(b, l);
        hair(b, l);
        hat(b, l);
    });
}

// The chest (y = 0.19 to 0.53) and the narrower waist (0.01 to 0.23) overlap, so no gap shows
// between them. The extras are separate bits and can be combined. The holster is handled in
// hipsMesh, and gloves and claws in forearmMesh.
MeshPtr torsoMesh(const Look& l) {
    return shared(l.name + "/Torso", [&](MeshBuilder& b) {
        const float w = 0.4f * l.shoulders, d = 0.23f * l.girth;
        b.box({w, 0.34f, d}, l.shirt, place({0, 0.36f, 0}), 0.05f);
        b.box({w * 0.86f, 0.22f, d * 0.92f}, l.shirt, place({0, 0.12f, 0}), 0.04f);
        b.cylinder(0.055f, 0.06f, 0.12f, 8, l.skin, place({0, 0.56f, 0}));
        // The depth for flat things on the chest, which follows the girth. At girth 1 the chest's
        // face is at 0.115 and this gives 0.12, so a tie 0.015 thick spans 0.1125 to 0.1275: sunk
        // in at the back, visible in front.
        const float front = d / 2 + 0.005f;
        if (l.extras & kTie) {
            b.box({0.13f, 0.05f, 0.02f}, kWhite, place({0, 0.5f, front - 0.01f}));
            b.box({0.045f, 0.28f, 0.015f}, l.accent, place({0, 0.33f, front}));
        }
        if (l.extras & kBadge) b.box({0.055f, 0.065f, 0.015f}, kGold, place({-w * 0.26f, 0.42f, front}), 0.005f);
        // Slightly larger than the chest both ways, so the band shows all round the body.
        if (l.extras & kStripe) b.box({w * 1.01f, 0.06f, d * 1.02f}, l.accent, place({0, 0.33f, 0}));
        if (l.extras & kEpaulettes)
            for (float x : {-1.0f, 1.0f})
                b.box({0.1f, 0.025f, 0.12f}, shade(l.shirt, 0.55f), place({x * w * 0.36f, 0.535f, 0}));
        if (l.extras & kChain) {
            b.box({0.16f, 0.025f, 0.015f}, kGold, place({0, 0.47f, front}));
            b.box({0.05f, 0.06f, 0.015f}, kGold, place({0, 0.42f, front}), 0.01f);
        }
        if (l.extras & kSpikes)
            for (float x : {-1.0f, 1.0f})
                for (float z : {-0.05f, 0.05f})
                    b.cylinder(0.035f, 0, 0.12f, 5, l.hat, place({x * w * 0.42f, 0.56f, z}, {0, 0, -x * 35}));
        if (l.extras & kBag) {
            // The front and back straps have the same roll, so their upper ends lie over the same
            // shoulder and read as one strap.
            b.box({0.05f, 0.5f, 0.02f}, l.accent, place({0, 0.3f, front}, {0, 0, 38}));
            b.box({0.05f, 0.5f, 0.02f}, l.accent, place({0, 0.3f, -front}, {0, 0, 38}));
        }
        if (l.extras & kTrim) b.box({0.06f, 0.52f, 0.015f}, l.accent, place({0, 0.28f, front}));
    });
}

MeshPtr hipsMesh(const Look& l) {
    return shared(l.name + "/Hips", [&](MeshBuilder& b) {
        const float w = 0.34f * l.shoulders, d = 0.21f * l.girth;
        b.box({w, 0.2f, d}, l.legs, place({0, -0.04f, 0}), 0.04f);
        b.box({w * 1.03f, 0.05f, d * 1.05f}, l.belt, place({0, 0.05f, 0}));
        if (l.extras & kHolster) {
            b.box({0.06f, 0.14f, 0.1f}, kBlack, place({w / 2 + 0.02f, -0.03f, 0}), 0.015f);
            b.box({0.05f, 0.06f, 0.04f}, kBlack, place({-w / 2 - 0.01f, 0.03f, 0.04f}));
        }
        // Skirt and robe belong to the hips' mesh, so they stay stiff while the legs swing inside.
        // The first radius is the lower one, which makes them flare downwards. The skirt takes the
        // colour of the legs, the robe that of the shirt.
        if (l.skirt) b.cylinder(0.28f * l.girth, 0.19f * l.girth, 0.42f, 10, l.legs, place({0, -0.17f, 0}));
        if (l.robe) {
            b.cylinder(0.36f * l.girth, 0.2f * l.girth, 0.86f, 10, l.shirt, place({0, -0.4f, 0}));
            b.cylinder(0.365f * l.girth, 0.36f * l.girth, 0.05f, 10, l.accent, place({0, -0.8f, 0}));
        }
    });
}

// One mesh serves both arms, as the key names no side, so nothing here may differ between left and
// right. The box starts 0.02 above the shoulder joint, which keeps the joint covered as the arm
// swings. Girth changes only the thickness, since the length belongs to the rig.
MeshPtr upperArmMesh(const Look& l) {
    return shared(l.name + "/Arm", [&](MeshBuilder& b) {
        b.box({0.115f * l.girth, 0.3f, 0.125f * l.girth}, l.sleeves, place({0, -0.13f, 0}));
    });
}

MeshPtr forearmMesh(const Look& l) {
    return shared(l.name + "/Forearm", [&](MeshBuilder& b) {
        Color fore = l.shortSleeves ? l.skin : l.sleeves;
        b.box({0.1f * l.girth, 0.23f, 0.105f * l.girth}, fore, place({0, -0.1f, 0}));
        Color hand = (l.extras & kGloves) ? kBlack : l.skin;
        // The hand starts at y = -0.215, where the forearm's box ends. Its centre at -0.265 is
        // what the offset of held items is matched to, so the two should move together.
        b.box({0.085f * l.girth, 0.1f, 0.1f * l.girth}, hand, place({0, -0.265f, 0.005f}));
        if (l.robe) b.cylinder(0.075f, 0.09f, 0.06f, 8, l.accent, place({0, -0.19f, 0}));
        if (l.extras & kClaws)
            for (float x : {-0.025f, 0.0f, 0.025f})
                b.cylinder(0.012f, 0, 0.06f, 4, kWhite, place({x, -0.33f, 0.03f}, {180, 0, 0}));
    });
}

MeshPtr thighMesh(const Look& l) {
    return shared(l.name + "/Thigh", [&](MeshBuilder& b) {
        // Under a skirt both parts of the leg take the skin's colour, here and in shinMesh, and
        // the colour for legs goes to the skirt.
        Color c = l.skirt ? l.skin : l.legs;
        b.box({0.15f * l.girth, 0.46f, 0.16f * l.girth}, c, place({0, -0.215f, 0}));
    });
}

MeshPtr shinMesh(const Look& l) {
    return shared(l.name + "/Shin", [&](MeshBuilder& b) {
        Color c = l.skirt ? l.skin : l.legs;
        b.box({0.13f * l.girth, 0.39f, 0.14f * l.girth}, c, place({0, -0.19f, 0}));
        // The sole sits exactly one shin below the knee.
        b.box({0.14f * l.girth, 0.075f, 0.25f}, l.shoes, place({0, -rig::kShin + 0.0375f, 0.04f}));
    });
}

}  // namespace

// One white instance, also used for the dog, the bicycles and held items. A change to it would
// show on all of them, so colour belongs in the vertices.
MaterialPtr personMaterial() {
    static const MaterialPtr m = std::make_shared<Material>("Person", Color(1, 1, 1));
    return m;
}

// Legs hang from the hips, arms and head from the torso, so leaning the torso leaves the legs in
// place. The joint names form the path by which held items find a forearm, so renaming one breaks
// that search. Each call adds a full set of joints, so a model is dressed once.
void dress(World& w, Object& model, const Look& look) {
    // The joints stand where the shared clips put them, whatever the look: girth thickens, it does not widen.
    Object& hips = joint(w, model, "Hips", rig::kHipsAt, hipsMesh(look));
    Object& torso = joint(w, hips, "Torso", rig::kTorsoAt, torsoMesh(look));
    // Toy proportions: a head a little large for the body reads well from the follow camera.
    joint(w, torso, "Head", rig::kHeadAt, headMesh(look)).transform().setLocalScale(Vec3(1.15f));
    Object& armL = joint(w, torso, "ArmL", rig::kArmLAt, upperArmMesh(look));
    joint(w, armL, "ForearmL", rig::kForearmAt, forearmMesh(look));
    Object& armR = joint(w, torso, "ArmR", rig::kArmRAt, upperArmMesh(look));
    joint(w, armR, "ForearmR", rig::kForearmAt, forearmMesh(look));
    Object& legL = joint(w, hips, "LegL", rig::kLegLAt, thighMesh(look));
    joint(w, legL, "ShinL", rig::kShinAt, shinMesh(look));
    Object& legR = joint(w, hips, "LegR", rig::kLegRAt, thighMesh(look));
    joint(w, legR, "ShinR", rig::kShinAt, shinMesh(look));
}

// The size is set on the Model child, so the root keeps a scale of 1. With the soles at y = 0,
// scaling leaves them on the ground whatever the factor. Items held in the hand are below Model
// and change size with the person.
Object& person(World& w, const char* name, const Look& look, ControllerPtr states) {
    Object& root = w.create(name);
    Object& model = w.create("Model", &root);
    model.transform().setLocalScale(Vec3(look.scale));
    dress(w, model, look);
    model.add<Animator>(std::move(states));
    return root;
}

}  // namespace game::people
