// Small pieces of screen wiring that the game's behaviour leaves to the scene: a part that appears after a while,
// panels opened and closed by buttons, the highlight of an on/off pair, a bar that shows a wait, a list that follows
// a finger, and a panel that a remote switch shows.
#pragma once

#include <string>
#include <vector>

#include "Content/screens/Theme.h"
#include "Engine/core/Settings.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Control.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Scrollbar.h"
#include "Engine/ui/Widget.h"

namespace screens {

// Switches `target` on `delay` seconds of game time after this object is first active.
struct RevealAfter : eng::Component {
    eng::Ref<eng::Object> target;
    double delay = 2;
    void start() override;
    void Reveal();
};

// A handler that shows or hides an object; its name is what a button answers to.
Handler showing(std::string name, eng::Object& target, bool on);
// A handler that makes a button dead, for a button that starts a load.
Handler deadening(eng::Button& button);
// A handler that taps another button, so that a second way in keeps the first one's rules.
Handler tapping(std::string name, eng::Button& button);

// Lights the chosen half of an on/off pair from a saved flag (1 means off), every frame, so it follows the taps.
struct OnOffView : eng::Component {
    eng::IntKey key{""};
    eng::Ref<eng::Image> onFace, offFace;
    void update() override;
};

// Fills a bar over `seconds` of game time from each enable: a wait made visible.
struct FillOverTime : eng::Component {
    eng::Ref<eng::Image> bar;
    float seconds = 9;
    float elapsed = 0;
    void onEnable() override;
    void update() override;
};

// Lays a row of cards out along `row` by the scrollbar's value, and turns a finger's drag on the list into scrollbar
// moves.
struct SwipeList : eng::Control {
    eng::Ref<eng::Scrollbar> scrollbar;
    eng::Ref<eng::Widget> row;
    float cardWidth = 300, gap = 24;
    bool catchesTouches() const override { return true; }
    void pointerDrag(const eng::PointerEvent& e) override;
    void lateUpdate() override;
};

// Shows its object only while the remote-config value `remoteKey` is on, read at the start of each visit.
struct RemoteSwitched : eng::Component {
    std::string remoteKey;
    void awake() override;
};

}  // namespace screens
