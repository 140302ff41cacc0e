// The main menu's screens: the intro card, the menu itself (name, coins, play, the pass card, the garage list), the
// settings, the loading screen into the game, and the debug panel of ad tests. Builders lay out and return what the
// scene wires; buttons come without handlers unless a builder takes them.
#pragma once

#include <string>
#include <vector>

#include "Content/screens/Theme.h"
#include "Engine/scene/Object.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"

namespace screens {

// Adds handlers to a button, in order.
void bind(eng::Button& b, std::vector<Handler> handlers);

struct Intro {
    eng::Object* root = nullptr;
    eng::Image* bar = nullptr;
    eng::Button* policy = nullptr;
};
// The card that opens the menu on the first visit of a launch: the name, a short wait, the policy link. It keeps the
// bottom-left corner free for a rectangle ad.
Intro intro(eng::Object& parent, std::string name);

// The coin balance in a pill at the top right; it never takes touches.
eng::Label& coinPill(eng::Object& parent, std::string labelName);

struct MainMenu {
    eng::Object* root = nullptr;
    eng::Button* play = nullptr;
    eng::Button* settings = nullptr;
};
// The name at the top left, the settings button at the top right (left of the coins), the big play button on the
// right. The bottom edge stays free for the banner.
MainMenu mainMenu(eng::Object& parent, std::string name);

// The pass card under the play button.
eng::Object& passCard(eng::Object& parent, std::string name, eng::Button*& view);

struct Garage {
    eng::Object* root = nullptr;
    eng::Object* row = nullptr;        // the cards, one child each
    eng::Object* scrollbar = nullptr;  // carries the list's scrollbar
    eng::Object* viewport = nullptr;   // the finger's drag area
};
// A card at the bottom left with the police garage: one card a vehicle, swiped sideways.
Garage garage(eng::Object& parent, std::string name, const std::vector<std::pair<std::string, std::string>>& cars);

struct SettingsScreen {
    eng::Object* root = nullptr;
    eng::Button *soundOn = nullptr, *soundOff = nullptr, *musicOn = nullptr, *musicOff = nullptr;
    eng::Button *privacy = nullptr, *rate = nullptr, *more = nullptr, *exit = nullptr, *close = nullptr;
};
// A modal panel on the right; the bottom-left corner is left for the rectangle ad that shows beside it.
SettingsScreen settingsScreen(eng::Object& parent, std::string name);

struct DebugPanel {
    eng::Object* root = nullptr;
    eng::Button *banner = nullptr, *interstitial = nullptr, *rewarded = nullptr, *testScreen = nullptr;
};
// A small tester's panel at the left edge.
DebugPanel debugPanel(eng::Object& parent, std::string name);

// A round close button at the top right of a panel.
eng::Button& closeButton(eng::Object& panel, std::string name);

}  // namespace screens
