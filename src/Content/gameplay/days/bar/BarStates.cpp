#include "Content/gameplay/days/bar/BarStates.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Content/animations/PeopleAnimations.h"
#include "Content/animations/PeopleAnimationsStance.h"

namespace game::gameplay::bar {

using namespace eng;
using anim::clip;
using anim::Stance;
using anim::standing;

namespace {

// Leaning back on the counter, the glass in the right hand: it comes up, tips, and goes down again.
ClipPtr drinking() {
    Stance rest = standing();
    rest.pelvis = {0, 0, 2}, rest.torso = {-6, 0, -2}, rest.head = {2, 12, 0};
    rest.armL = {14, 0, -18}, rest.foreL = {-40, 0, 0};  // the elbow back on the counter
    rest.armR = {-30, 0, 8}, rest.foreR = {-75, 0, 0};   // the glass at the chest
    rest.legR = {-6, 0, 4}, rest.shinR = {6, 0, 0};
    Stance up = rest;
    up.armR = {-62, 0, 14}, up.foreR = {-118, 0, 0};
    Stance sip = up;
    sip.head = {-22, 6, 0}, sip.armR = {-78, 0, 16}, sip.foreR = {-126, 0, 0};
    return clip("DrinkingMan", true,
                {{0, rest}, {1.6f, rest}, {2.2f, up}, {2.6f, sip}, {3.3f, sip}, {3.9f, rest}, {5.5f, rest}});
}

// Behind the counter, both hands on it, the right one wiping now and then.
ClipPtr behindCounter() {
    Stance a = standing();
    a.torso = {8, 0, 0}, a.head = {-4, 0, 0};
    a.armL = {-38, 0, -6}, a.foreL = {-48, 0, 0};
    a.armR = {-38, 0, 6}, a.foreR = {-48, 0, 0};
    Stance b = a, c = a;
    b.armR = {-44, -20, 14}, b.head = {-4, -10, 0};
    c.armR = {-34, 20, -2}, c.head = {-4, 8, 0};
    return clip("Standing", true, {{0, a}, {1.2f, a}, {1.6f, b}, {2.0f, c}, {2.4f, b}, {2.8f, a}, {4.0f, a}});
}

// A two-beat dance: the hips sway, the arms swing up by turns, one knee bends and then the other.
ClipPtr dance() {
    Stance a = standing();
    a.pelvis = {0, 10, 6}, a.torso = {-4, -14, -6}, a.head = {-6, 8, 4};
    a.armL = {-20, 0, -110}, a.foreL = {-40, 0, 0};
    a.armR = {-50, 0, 40}, a.foreR = {-80, 0, 0};
    a.legL = {-18, 0, 0}, a.shinL = {30, 0, 0};
    Stance b = anim::mirror(a);
    Stance dip = a;
    dip.hips = {0, -0.05f, 0}, dip.legR = {-12, 0, 0}, dip.shinR = {20, 0, 0};
    Stance dipB = anim::mirror(dip);
    return clip("Dance", true, {{0, a}, {0.25f, dip}, {0.5f, b}, {0.75f, dipB}, {1.0f, a}});
}

// Talking with the hands, seated: the legs stay as they sit, the right hand turns over as she speaks.
Stance seated() {
    Stance s;
    s.hips = {0, -0.44f, 0.02f};
    s.torso = {-4, 0, 0};
    s.legL = {-88, 0, -3}, s.shinL = {88, 0, 0}, s.legR = {-88, 0, 3}, s.shinR = {88, 0, 0};
    s.armL = {-35, 0, -4}, s.foreL = {-45, 0, 0}, s.armR = {-35, 0, 4}, s.foreR = {-45, 0, 0};
    return s;
}

ClipPtr sitTalk() {
    Stance a = seated(), b = seated();
    a.armR = {-50, 0, 18}, a.foreR = {-80, 0, 0}, a.head = {2, 10, 0};
    b.armR = {-40, 0, 32}, b.foreR = {-55, 0, 0}, b.head = {6, -6, 0};
    b.armL = {-45, 0, -12}, b.foreL = {-70, 0, 0};
    return clip("SitTalk", true, {{0, a}, {0.6f, b}, {1.2f, a}});
}

void copyState(AnimatorController& to, const AnimatorState& s) {
    if (s.isBlendTree())
        to.addBlendTree(s.name, s.parameter, s.motions, s.speed);
    else
        to.addState(s.name, s.clip, s.speed);
}

ControllerPtr build(std::string_view first) {
    // The person's own states, with the bar's added; "Talking" is the standing talk every person has.
    auto all = std::make_shared<AnimatorController>();
    for (const AnimatorState& s : anim::personStates()->states()) copyState(*all, s);
    all->addState("Talking", all->find("Talk")->clip);
    all->addState("DrinkingMan", drinking());
    all->addState("Standing", behindCounter());
    all->addState("Dance", dance());
    all->addState("SitTalk", sitTalk());

    auto c = std::make_shared<AnimatorController>();
    copyState(*c, *all->find(first));
    for (const AnimatorState& s : all->states())
        if (s.name != first) copyState(*c, s);
    return c;
}

}  // namespace

ControllerPtr barStates(std::string_view first) {
    static std::map<std::string, ControllerPtr, std::less<>> made;
    auto found = made.find(first);
    if (found != made.end()) return found->second;
    return made.emplace(std::string(first), build(first)).first->second;
}

}  // namespace game::gameplay::bar
