// The people of day 5: the four suspects, each where the interview finds them and with the reach that the player's
// microphones know them by, and the patrons around them. The suspects stand in the day's set from its start, so the
// opening cut scene films them; the patrons come in when it ends.
#include <string>

#include "Content/gameplay/Rig.h"
#include "Content/gameplay/days/bar/BarDay.h"
#include "Content/gameplay/days/bar/BarStates.h"
#include "Content/models/People.h"
#include "Content/models/PeopleFigure.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"

namespace game::gameplay::bar {

using namespace eng;
using people::Look;

namespace {

constexpr Color hex(unsigned c) { return Color::hex(c); }

Look dressed(const char* name, Color skin, Color hair, Color top, Color legs) {
    Look l;
    l.name = name;
    l.skin = skin;
    l.hair = hair;
    l.shirt = l.sleeves = top;
    l.legs = legs;
    l.shoes = l.belt = hex(0x231C18);
    l.hat = l.accent = hex(0xF2C14E);
    return l;
}

// The four are told apart at a glance: a leather jacket and cap at the counter, the bartender's white shirt and
// waistcoat stripe, the dancer's sequinned purple, the green coat at the corner table.
Look suspectLook(int suspect) {
    switch (suspect) {
        case 1: {
            Look l = dressed("BarSuspect1", hex(0x6E4529), hex(0x1F1A18), hex(0x7A4A2A), hex(0x2E3B55));
            l.hatStyle = people::Hat::Cap;
            l.hat = hex(0xE5484D);
            l.face = people::Face::Beard;
            l.extras = people::kChain;
            l.girth = 1.08f;
            return l;
        }
        case 2: {
            Look l = dressed("BarSuspect2", hex(0xE0AC7E), hex(0x2B2B2B), hex(0xF4F4F4), hex(0x1E1E24));
            l.accent = hex(0x1E1E24);
            l.face = people::Face::Moustache;
            l.extras = people::kTie | people::kStripe;
            l.hairStyle = people::Hair::Short;
            return l;
        }
        case 3: {
            Look l = dressed("BarSuspect3", hex(0xC68A5E), hex(0x1F1A18), hex(0x9B3FD1), hex(0x9B3FD1));
            l.hairStyle = people::Hair::Ponytail;
            l.accent = hex(0xF5C542);
            l.extras = people::kTrim;
            l.skirt = true;
            l.shortSleeves = true;
            l.shoulders = 0.92f;
            l.scale = 0.97f;
            return l;
        }
        default: {
            Look l = dressed("BarSuspect4", hex(0xF1C7A5), hex(0xA4452A), hex(0x2F6B4F), hex(0x3A2E2A));
            l.hairStyle = people::Hair::Bun;
            l.accent = hex(0xD7263D);
            l.extras = people::kTrim | people::kBag;
            l.shoulders = 0.92f;
            l.scale = 0.96f;
            return l;
        }
    }
}

// Where each suspect is found and which way they face (yaw, 0 is +z), from the counter's middle.
struct Spot {
    float dx, dz, yaw;
};
constexpr Spot kSuspectSpots[4] = {
    {-3.2f, -0.95f, 200},        // leaning back on the counter between two stools
    {1.5f, 0.9f, 180},           // behind the counter
    {-6.3f, -4.0f, 120},         // on the dance floor
    {6.8f + 0.85f, -1.6f, -90},  // on the wall's side of the corner table, facing the room
};
// How near the player must come before the microphone of that suspect shows.
constexpr float kReach[4] = {1.7f, 2.3f, 1.9f, 1.8f};

// A glass of something amber, in the hand that drinks.
void glass(World& w, Object& person) {
    static const MeshPtr m = MeshBuilder("BarGlass")
                                 .cylinder(0.045f, 0.05f, 0.12f, 8, hex(0xDCE7F0), place({0, 0, 0}))
                                 .cylinder(0.04f, 0.044f, 0.07f, 8, hex(0xD98E2B), place({0, -0.02f, 0}))
                                 .build();
    Object* hand = person.find("Model/Hips/Torso/ArmR/ForearmR");
    Object& o = w.create("Glass", hand ? hand : &person);
    // Upright while the forearm is raised before the chest, as it is for most of the drink.
    o.transform().setLocalPosition({0, -0.3f, 0.05f});
    o.transform().setLocalEulerAngles({100, 0, 0});
    o.add<MeshRenderer>(m, people::personMaterial());
}

// A diamond that floats over a suspect until they have been asked.
Object& askMark(World& w, Object& parent, int suspect, Vec3 over) {
    static const MaterialPtr glow = std::make_shared<Material>("BarAskGlow", Color(1, 1, 1), Shading::Unlit);
    static const MeshPtr m = MeshBuilder("BarAskMark")
                                 .cylinder(0.0f, 0.16f, 0.22f, 4, hex(0xF5C542), place({0, 0.11f, 0}))
                                 .cylinder(0.16f, 0.0f, 0.22f, 4, hex(0xF5C542), place({0, 0.33f, 0}))
                                 .build();
    Object& o = w.create("AskMark" + std::to_string(suspect), &parent);
    o.transform().setPosition(over);
    auto& r = o.add<MeshRenderer>(m, glow);
    r.castShadows = false;
    return o;
}

Object& patron(World& w, Object& parent, int variant, const char* state, Vec3 at, float yaw) {
    Object& p = people::walker(w, variant);
    p.find("Model")->get<Animator>()->controller = barStates(state);
    p.setParent(&parent, false);
    p.transform().setPositionAndRotation(at, fromEuler({0, yaw, 0}));
    return p;
}

}  // namespace

void buildBarPeople(Rig& rig, const BarPlaces& at, BarSet& set, Object& marks) {
    World& w = rig.w;
    for (int i = 0; i < 4; ++i) {
        const SuspectInfo& info = kSuspects[size_t(i)];
        const Spot& s = kSuspectSpots[i];
        Object& p =
            people::person(w, ("Suspect" + std::to_string(i + 1)).c_str(), suspectLook(i + 1), barStates(info.rest));
        p.setParent(set.dayData.get(), false);
        const Vec3 foot = at.at(s.dx, s.dz);
        p.transform().setPositionAndRotation(foot, fromEuler({0, s.yaw, 0}));
        // A body to walk round, and a wider reach, tagged, that the player's microphones answer to.
        p.add<CapsuleCollider>(0.3f, 1.7f, 1, Vec3(0, 0.85f, 0));
        Object& reach = w.create("TalkZone" + std::to_string(i + 1), &p);
        reach.tag = info.tag;
        reach.add<SphereCollider>(kReach[i], Vec3(0, 0.9f, 0)).setTrigger(true);
        set.suspects[size_t(i)] = &p;
        askMark(w, marks, i + 1, foot + Vec3(0, i == 3 ? 1.75f : 2.15f, 0));
    }
    glass(w, *set.suspects[0]);

    // The patrons: a couple at the window table, the woman's companion at the corner table, a drinker at the far
    // end of the counter and a woman clapping to the dance.
    Object& civils = w.create("Day5_Civils", set.dayData.get());
    set.civils = &civils;
    const Vec3 window = at.at(1.5f, at.z0 + 2.6f - at.cz);
    patron(w, civils, 2, "SitTalk", window + Vec3(-0.9f, 0, 0), 90);
    patron(w, civils, 5, "Sit", window + Vec3(0.9f, 0, 0), -90);
    patron(w, civils, 1, "Sit", at.at(6.8f - 0.85f, -1.6f), 90);
    patron(w, civils, 4, "Idle", at.at(3.2f, -0.95f), 0);
    patron(w, civils, 3, "ClapHands", at.at(-4.0f, -4.6f), -100);
}

}  // namespace game::gameplay::bar
