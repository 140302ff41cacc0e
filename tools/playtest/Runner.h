// Runs a parsed script against the real game without a window, at 60 frames per simulated second.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Content/Game.h"
#include "Engine/core/App.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/UISystem.h"
#include "Hands.h"
#include "PlayerView.h"
#include "Script.h"
#include "Shooter.h"

namespace playtest {

struct Options {
    std::filesystem::path dataDir;  // empty: a fresh folder, removed afterwards
    std::string remoteFile;
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
};

// The ground that a set of box colliders spans.
struct Span {
    eng::Vec3 lo, hi;
};
std::optional<Span> boxesSpan(eng::Object& area, bool includeInactive = false);
// The player: the car his pedals drive, or the officer on foot; null when the scene has neither.
const eng::Transform* playerIn(eng::World& w);

// The device as a script describes it. Quitting during `monkey` is refused, so that it never ends the game.
class PlaytestApp : public eng::ScriptedApp {
public:
    void quit() override {
        if (!refuseQuit) eng::ScriptedApp::quit();
    }
    bool refuseQuit = false;
};

class Runner {
public:
    explicit Runner(Options options);
    ~Runner();
    // 0 when every line held, 1 at the first that did not.
    int run(const std::vector<Command>& script);

private:
    bool execute(const Command& c);
    void launch();
    void ensureStarted();
    // One frame; false when it brought a fault (an error in a hook, a frame without a camera).
    bool frame();
    bool frames(double seconds);
    // The checks each frame makes (RunnerWatch.cpp): a control in reach now and then, the player in the city.
    void watch();
    bool holds(const Condition& c, std::string& found);
    void fail(const Command& c, const std::string& what);
    std::string buttonsInReach();
    // The worlds on screen, bottom to top: the game, then the ad overlay.
    std::vector<eng::World*> screens();
    void fitScreens();
    // A button of that name in reach on any screen and not covered by a screen above; with its screen's UI.
    eng::Button* reachableButton(const std::string& name, eng::UISystem** ui);
    std::vector<std::pair<eng::Button*, eng::UISystem*>> reachableButtons();

    // The player's controls (RunnerPilot.cpp): holding a control, the stick or the pedals, going and following by
    // the pilot, placing, facing, and the monkey's steering.
    bool hold(const Command& c);
    bool stick(const Command& c);
    bool go(const Command& c);
    bool follow(const Command& c);
    bool place(const Command& c);
    // Turns the officer on the spot with the stick until he faces a place or someone, as a player does before a cast.
    bool face(const Command& c);
    void monkeySteer(int frame);
    // The player, or the car he drives, within some metres of a place.
    bool near(const Condition& c, std::string& found);
    // The player, or his car, stands within the ground that NAME's box colliders span, and above the ground.
    bool inside(const Condition& c, std::string& found);

    Options options_;
    std::filesystem::path tempDir_;
    std::unique_ptr<PlaytestApp> app_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<Shooter> shooter_;
    bool started_ = false;
    size_t screenCount_ = 0;
    std::vector<std::string> logLines_;
    std::string fault_;
    bool adsRefused_ = false;  // the script has made an ad network refuse: its refusals in the log are no fault
    int sink_ = 0;
    eng::Random monkeyRandom_;
    Hands hands_;
    PlayerFinder finder_;
    PedalInput monkeyPedals_;
    eng::Vec2 monkeyStick_{0, 0};
    // The watch: seconds on screen, and when a control was last in reach; the city's walls in the scene last seen.
    int watchFrame_ = 0;
    double onScreen_ = 0, lastControl_ = 0;
    const eng::World* cityOf_ = nullptr;
    uint64_t citySceneLoad_ = 0;
    std::optional<Span> city_;
};

}  // namespace playtest
