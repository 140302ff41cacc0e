// The screens between launch and the menu: the splash with the game's name, the privacy consent, the loading
// screens with their bar, the offline notice and the loading-advertisement overlay. Each builder lays its screen out
// and binds the handlers it is given; the scene puts the behaviour on it.
#pragma once

#include <string>
#include <vector>

#include "Content/screens/Theme.h"
#include "Engine/scene/Object.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"

namespace screens {

// The game's name over a night-blue field, with the badge.
eng::Object& splash(eng::World& world);

// The consent dialog: what the game does with data, a link to the policy, and the accept button.
eng::Object& consent(eng::Object& parent, std::string name, Handler accept, Handler policy);

struct LoadingScreen {
    eng::Object* root = nullptr;
    eng::Image* bar = nullptr;  // fills 0..1
    eng::Label* tip = nullptr;  // a line of advice
};
// A full-screen loading screen. It keeps the bottom-left and top-right corners free for the rectangles that the
// loading-screen ads show there, and the bottom edge for the banner.
// `veil` is how much of what lies behind it is hidden: below 1 a 3D backdrop shows through, 1 hides a screen behind.
LoadingScreen loading(eng::Object& parent, std::string name, std::string title, std::string tip, float veil = 0.82f);

// The offline notice: it swallows every touch and offers only to quit; the game carries on once the device is back.
eng::Object& offline(eng::Object& parent, std::string name, Handler quit);

// The short curtain shown around an interstitial request.
eng::Object& adCurtain(eng::Object& parent, std::string name);

}  // namespace screens
