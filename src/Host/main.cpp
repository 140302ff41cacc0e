// The windowed game: opens the window, builds the game and runs frames until the player, the system or the game
// asks to stop; then the quit hooks run and the saved data reaches the disk.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "Content/Game.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/core/Log.h"
#include "Engine/ui/UISystem.h"
#include "Host/DesktopApp.h"
#include "Host/FramePacer.h"
#include "Host/HostOptions.h"
#include "Host/InputMapper.h"
#include "Host/OpenAlOutput.h"
#include "Host/QuitSignals.h"
#include "Host/Window.h"
#include "Host/render/Renderer.h"
#include "Host/text/FontSet.h"

namespace {

using Clock = std::chrono::steady_clock;

// Touches and keys go to the screens, top first: a finger belongs to the first screen whose UI it lands on (the ad
// overlay over the game), and keeps that screen until it lifts.
struct UiInput : eng::InputSink {
    game::Game& game;
    std::map<int, eng::World*> fingers;
    explicit UiInput(game::Game& g) : game(g) {}

    static eng::UISystem& ui(eng::World* w) { return w->system<eng::UISystem>(); }
    eng::World* screenAt(eng::Vec2 px) {
        auto screens = game.screens();
        for (size_t i = screens.size(); i-- > 1;)
            if (ui(screens[i]).overUI(px)) return screens[i];
        return screens.front();
    }
    eng::World* fingerScreen(int id) {
        auto it = fingers.find(id);
        return it == fingers.end() ? &game.world() : it->second;
    }
    void pointerDown(int id, eng::Vec2 px) override {
        eng::World* w = screenAt(px);
        fingers[id] = w;
        ui(w).pointerDown(id, px);
    }
    void pointerMove(int id, eng::Vec2 px) override { ui(fingerScreen(id)).pointerMove(id, px); }
    void pointerUp(int id, eng::Vec2 px) override {
        ui(fingerScreen(id)).pointerUp(id, px);
        fingers.erase(id);
    }
    void key(std::string_view name, bool down) override {
        // A screen that covers the game and shows something to press takes the keys; a banner along an edge leaves
        // them to the game. A key lifts on the screen it went down on.
        if (!down) {
            auto it = keys.find(std::string(name));
            eng::World* w = it == keys.end() ? &game.world() : it->second;
            if (it != keys.end()) keys.erase(it);
            if (isScreen(w)) ui(w).key(name, false);
            return;
        }
        auto screens = game.screens();
        eng::World* target = screens.front();
        for (size_t i = screens.size(); i-- > 1;) {
            auto& over = ui(screens[i]);
            if (over.overUI(over.screenSize() * 0.5f) && !over.buttonsInReach().empty()) {
                target = screens[i];
                break;
            }
        }
        keys[std::string(name)] = target;
        ui(target).key(name, true);
    }
    std::map<std::string, eng::World*> keys;
    bool isScreen(eng::World* w) {
        auto screens = game.screens();
        return std::find(screens.begin(), screens.end(), w) != screens.end();
    }
};

// Everything one run of the window holds, built in the order each needs the one before.
struct Session {
    eng::Window& window;
    eng::DesktopApp& app;
    game::Game& game;
    eng::UISystem& ui;
    eng::InputMapper& input;
    eng::OpenAlOutput& sound;
    const eng::TextMetrics& fonts;
    bool closing = false;
    bool minimised = false;  // the window is away; an ad over the game sends the game to the background too

    // Every screen lays out for the window; the ad overlay is made on first use, so this runs each frame.
    void fitScreen() {
        glm::ivec2 points = window.size(), pixels = window.pixelSize();
        for (eng::World* w : game.screens()) {
            auto& screenUi = w->system<eng::UISystem>();
            if (screenUi.screenSize() != eng::Vec2(pixels) || &screenUi.metrics() != &fonts) {
                screenUi.setScreen(pixels, window.dpi());
                screenUi.setMetrics(&fonts);
            }
        }
        input.setScreen(points, pixels);
    }

    void setBackground(bool background) {
        minimised = background;
        if (background == app.inBackground()) return;
        app.setBackground(background);
        eng::log::info("{}", background ? "in the background: the world stands still" : "back in the foreground");
        if (background) {
            input.releaseAll();
            // The system may end a program in the background without a word.
            game.settings().save();
        }
    }

    void handle(const SDL_Event& e) {
        if (input.handle(e)) return;
        if (e.type == SDL_QUIT) closing = true;
        if (e.type == SDL_APP_WILLENTERBACKGROUND) setBackground(true);
        if (e.type == SDL_APP_DIDENTERFOREGROUND) setBackground(false);
        if (e.type != SDL_WINDOWEVENT) return;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                setBackground(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                setBackground(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                fitScreen();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input.releaseAll();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                closing = true;
                break;
        }
    }

    bool stopping() const { return closing || eng::quitSignalled() || app.quitRequested(); }
};

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point launched = Clock::now();
    eng::HostOptions options;
    if (auto code = eng::parseOptions(argc, argv, options, std::cout, std::cerr)) return *code;
    if (!eng::resolveDefaults(options)) return 1;

    // The loop handles quitting itself, touches arrive once as touches, and the screen sleeps as the game says.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    eng::installQuitSignals();

    std::unique_ptr<eng::Window> window;
    try {
        window = std::make_unique<eng::Window>("Beat Eleven", options.width, options.height);
    } catch (const eng::WindowError& e) {
        std::fprintf(stderr, "beat-eleven: cannot open a window: %s\n", e.what());
        return 1;
    }
    std::unique_ptr<eng::FontSet> fonts;
    std::unique_ptr<eng::Renderer> renderer;
    try {
        fonts = std::make_unique<eng::FontSet>();
        renderer = std::make_unique<eng::Renderer>(*fonts);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "beat-eleven: cannot draw: %s\n", e.what());
        return 1;
    }
    eng::OpenAlOutput sound;

    eng::DesktopApp app(options.checkNetwork);
    app.setQualityLevel(options.quality);
    eng::log::info("seed {}", *options.seed);
    game::Game game({.dataDir = options.dataDir, .remoteFile = options.remoteFile, .seed = *options.seed}, app);
    eng::UISystem& ui = game.world().system<eng::UISystem>();
    ui.setMetrics(fonts.get());
    UiInput uiInput(game);
    eng::InputMapper input(uiInput);
    Session session{*window, app, game, ui, input, sound, *fonts};
    session.fitScreen();
    game.begin();

    eng::FramePacer pacer;
    eng::DrawList drawList;
    bool shown = false;
    while (!session.stopping()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) session.handle(e);
        if (session.stopping()) break;
        if (session.minimised) {
            // Nothing moves or draws; wake now and then to notice a signal.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        session.fitScreen();
        game.frame(float(pacer.next(app.targetFrameRate())));
        // While an ad covers the game, the game stands still and so does its sound.
        sound.setPaused(app.inBackground());
        sound.update(game.world().system<eng::AudioSystem>());
        drawList.clear();
        for (eng::World* w : game.screens()) w->system<eng::UISystem>().buildDrawList(drawList);
        glm::ivec2 pixels = window->pixelSize();
        renderer->draw(game.world(), drawList, pixels.x, pixels.y, app.qualityLevel());
        window->swap();
        if (!shown) {
            shown = true;
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - launched).count();
            eng::log::info("first frame shown {} ms after launch", ms);
        }
    }
    game.shutdown();
    eng::log::info("saved and closed");
    return 0;
}
