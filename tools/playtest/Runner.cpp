/*
 * Plays a script against a live game in frames of fixed length. run clears fault_, passes each
 * command to execute and stops at the first that fails, which fail then prints. fault_ is the
 * shared verdict: the log sink, frame and the commands all write to it, and a command can fail
 * through it even when execute returns true. launch builds the app and the game, at the start and
 * again for a relaunch, while ensureStarted puts off begin() until a command needs the game
 * running, so that settings can be put in place before it.
 */
#include "Runner.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "Engine/core/Log.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/UISystem.h"
#include "Engine/ui/Widget.h"
#include "Services/ServiceHub.h"
#include "Services/local/Behaviour.h"
#include "Services/local/LocalNetworkA.h"
#include "Services/local/LocalNetworkB.h"
#include "Services/local/LocalRemoteConfig.h"

namespace playtest {

namespace fs = std::filesystem;
// Fixed, not measured, so that a script covers the same game time however fast the machine runs.
constexpr float kFrame = 1.0f / 60;

// How the ad units report a network's refusal: an error in the log, but the network's answer and no fault of the game
// once the script has made a network refuse.
static bool isAdRefusal(std::string_view line) {
    // Looked for anywhere in the line, so a prefix in front of the phrase does not matter.
    constexpr std::string_view kRefusals[] = {
        "Ad failed to load: ", "Ad failed to show: ", "Big Banner view failed to load an ad"};
    for (std::string_view r : kRefusals)
        if (line.find(r) != std::string_view::npos) return true;
    return false;
}

// The monkey has its own generator, seeded from the option (seed 1 gives 7932), so a seed repeats
// its choices. The game is given the plain seed in launch.
Runner::Runner(Options options) : options_(std::move(options)), monkeyRandom_(options_.seed * 7919 + 13) {
    if (options_.dataDir.empty()) {
        char pattern[] = "/tmp/beat-eleven-playtest-XXXXXX";
        // mkdtemp fills in the X's in place, so the pattern must be a writable array. tempDir_ is
        // set only for a folder made here, which keeps the destructor from deleting one the caller
        // named.
        if (char* d = ::mkdtemp(pattern)) tempDir_ = d;
        options_.dataDir = tempDir_;
    }
    // Added before launch so that lines logged while the game is being built are there for log
    // conditions. Only the first error becomes the fault; later ones do not replace it.
    sink_ = eng::log::addSink([this](eng::LogLevel level, std::string_view line) {
        logLines_.emplace_back(line);
        if (level == eng::LogLevel::Error && fault_.empty() && !(adsRefused_ && isAdRefusal(line)))
            fault_ = std::string(line);
    });
    // Must come before launch, where fitScreens reads its metrics.
    shooter_ = makeShooter();
    launch();
}

Runner::~Runner() {
    // The game goes first, while the sink can still take what it logs on the way out. The sink
    // captures this, so it must be removed before the members die, and the folder goes last, once
    // the game is gone.
    game_.reset();
    eng::log::removeSink(sink_);
    if (!tempDir_.empty()) {
        std::error_code ec;
        fs::remove_all(tempDir_, ec);
    }
}

void Runner::launch() {
    // The game is given a reference to this app, so the app is built first. On a relaunch the old
    // game must already be gone, because this assignment destroys the old app.
    app_ = std::make_unique<PlaytestApp>();
    game::GameOptions go;
    go.dataDir = options_.dataDir;
    go.remoteFile = options_.remoteFile;
    go.seed = options_.seed;
    game_ = std::make_unique<game::Game>(go, *app_);
    fitScreens();
    started_ = false;
    cityOf_ = nullptr;
}

std::vector<eng::World*> Runner::screens() { return game_->screens(); }

void Runner::fitScreens() {
    for (eng::World* w : screens()) {
        auto& ui = w->system<eng::UISystem>();
        ui.setScreen({float(options_.width), float(options_.height)});
        if (shooter_) ui.setMetrics(shooter_->metrics());
    }
}

// Top screen first. buttonsInReach judges a button on its own screen, so only the screens above it
// are left to test here.
std::vector<std::pair<eng::Button*, eng::UISystem*>> Runner::reachableButtons() {
    std::vector<std::pair<eng::Button*, eng::UISystem*>> out;
    auto all = screens();
    for (size_t i = all.size(); i-- > 0;) {
        auto& ui = all[i]->system<eng::UISystem>();
        for (eng::Button* b : ui.buttonsInReach()) {
            eng::Vec2 at = eng::Widget::screenRectOf(b->object()).center();
            bool covered = false;
            for (size_t j = i + 1; j < all.size(); ++j) covered = covered || all[j]->system<eng::UISystem>().overUI(at);
            if (!covered) out.emplace_back(b, &ui);
        }
    }
    return out;
}

// When several buttons answer to the name, the first on the topmost screen wins. `ui` is written
// only on a match.
eng::Button* Runner::reachableButton(const std::string& name, eng::UISystem** ui) {
    for (auto [b, system] : reachableButtons()) {
        bool named = b->object().name == name;
        for (auto& h : b->handlerNames()) named = named || h == name;
        if (named) {
            *ui = system;
            return b;
        }
    }
    return nullptr;
}

void Runner::ensureStarted() {
    if (started_) return;
    started_ = true;
    game_->begin();
}

bool Runner::frame() {
    ensureStarted();
    // A screen that appeared since the last frame has not been fitted yet, so it gets its size
    // before the game's next frame.
    if (screens().size() != screenCount_) {
        fitScreens();
        screenCount_ = screens().size();
    }
    game_->frame(kFrame);
    if (fault_.empty()) watch();
    eng::World& w = game_->world();
    // In the background a missing camera is not held against the game. The test for an empty
    // fault_ keeps the earlier cause.
    if (!app_->inBackground() && fault_.empty()) {
        auto* g = w.findSystem<eng::GraphicsSystem>();
        if (!g || !g->mainCamera()) fault_ = "a frame without a camera";
    }
    if (app_->quitRequested()) {
        // The game asked to quit: it does so in good order, and the script cannot go on.
        if (fault_.empty()) fault_ = "the game quit";
    }
    return fault_.empty();
}

bool Runner::frames(double seconds) {
    // Rounded to the nearest frame. As a float kFrame is slightly above 1/60, so half a second
    // divides to just under 30 and plain truncation would lose a frame.
    int n = int(seconds / kFrame + 0.5);
    for (int i = 0; i < n; ++i)
        if (!frame()) return false;
    return true;
}

// Inactive objects are collected too, unlike in findPlace, because a hidden condition has to find
// what it asks about.
static std::vector<eng::Object*> allNamed(const std::vector<eng::World*>& worlds, std::string_view name) {
    std::vector<eng::Object*> out;
    std::function<void(eng::Object*)> walk = [&](eng::Object* o) {
        if (o->name == name || o->tag == name) out.push_back(o);
        for (eng::Object* c : o->children()) walk(c);
    };
    for (eng::World* w : worlds)
        for (eng::Object* r : w->roots()) walk(r);
    return out;
}

static bool isShown(eng::Object& o) {
    if (!o.activeInHierarchy()) return false;
    // Outside the UI being active is enough. A widget also needs a root canvas that is live, so
    // one without a canvas counts as hidden.
    if (!o.get<eng::Widget>()) return true;
    eng::Canvas* c = eng::Canvas::rootOf(o);
    return c && c->live();
}

// `found` says what was seen instead, for the failure message of expect and until. It is left
// alone when a log condition succeeds.
bool Runner::holds(const Condition& c, std::string& found) {
    ensureStarted();
    eng::World& w = game_->world();
    using K = Condition::Kind;
    switch (c.kind) {
        case K::Scene:
            found = "scene \"" + w.sceneName() + "\"";
            return w.sceneName() == c.name;
        case K::Shown:
        case K::Hidden: {
            auto all = allNamed(screens(), c.name);
            // An unknown name fails the hidden check as well as the shown one, so a misspelt name
            // cannot pass as hidden.
            if (all.empty()) {
                found = "no object is named " + c.name;
                return false;
            }
            bool shown = false;
            // One shown object among several of the same name makes the name shown; hidden needs
            // every one of them hidden.
            for (auto* o : all) shown = shown || isShown(*o);
            found = c.name + (shown ? " is shown" : " is hidden");
            return shown == (c.kind == K::Shown);
        }
        case K::Button: {
            eng::UISystem* ui = nullptr;
            bool reach = reachableButton(c.name, &ui) != nullptr;
            found = reach ? c.name + " can be tapped" : c.name + " cannot be tapped";
            return reach;
        }
        case K::Key: {
            const auto& all = game_->settings().all();
            auto it = all.find(c.name);
            // Compared as text. A key that was never stored reads as an empty text or as 0,
            // depending on the kind of value the script expects.
            std::string now;
            if (it == all.end())
                now = c.valueIsText ? "" : "0";
            else if (auto* i = std::get_if<int>(&it->second))
                now = std::to_string(*i);
            else
                now = std::get<std::string>(it->second);
            found = "key " + c.name + " is \"" + now + "\"";
            return now == c.value;
        }
        case K::Text: {
            auto all = allNamed(screens(), c.name);
            found = "no label named " + c.name;
            // Any label of that name with exactly this text will do. On failure the message quotes
            // the last label tried.
            for (auto* o : all)
                if (auto* l = o->get<eng::Label>()) {
                    found = c.name + " reads \"" + l->text + "\"";
                    if (l->text == c.value) return true;
                }
            return false;
        }
        case K::Near:
            return near(c, found);
        case K::Inside:
            return inside(c, found);
        case K::Log:
            for (auto& l : logLines_)
                if (l.find(c.value) != std::string::npos) return true;
            found = "no log line holds \"" + c.value + "\"";
            return false;
    }
    return false;
}

std::string Runner::buttonsInReach() {
    std::string out;
    if (!game_) return out;
    for (auto [b, ui] : reachableButtons()) {
        out += "  " + b->object().name;
        auto names = b->handlerNames();
        if (!names.empty()) {
            out += " (";
            for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
            out += ")";
        }
        out += "\n";
    }
    return out.empty() ? "  none\n" : out;
}

void Runner::fail(const Command& c, const std::string& what) {
    double t = game_ ? game_->world().time().game : 0;
    std::fprintf(stderr, "%s:%d: %s\n  at game time %.2f s: %s\nbuttons in reach:\n%s", c.file.c_str(), c.line,
                 c.source.c_str(), t, what.c_str(), buttonsInReach().c_str());
}

bool Runner::execute(const Command& c) {
    using K = Command::Kind;
    // Taken before the switch, so it dangles once Relaunch has reset the game; that case must not
    // use it.
    eng::World* w = game_ ? &game_->world() : nullptr;
    switch (c.kind) {
        case K::Wait:
            return frames(c.number);
        case K::Tap: {
            ensureStarted();
            eng::UISystem* target = nullptr;
            eng::Button* b = reachableButton(c.name, &target);
            if (!b) {
                fault_ = "no button named " + c.name + " is shown, on screen, uncovered and interactable";
                return false;
            }
            target->tap(*b);
            // The frame lets the game act on the tap, so a fault it causes is reported against
            // this command and not the next.
            return frame();
        }
        case K::Hold:
            return hold(c);
        case K::Stick:
            return stick(c);
        case K::Go:
            return go(c);
        case K::Follow:
            return follow(c);
        case K::Place:
            return place(c);
        case K::Face:
            return face(c);
        case K::Expect: {
            std::string found;
            if (holds(c.condition, found)) return true;
            fault_ = found;
            return false;
        }
        case K::Until: {
            std::string found;
            // Within 1 s the limit is 60, which gives 61 tests. The first comes before any frame,
            // so a condition that already holds passes without game time going by.
            int limit = int(c.within / kFrame + 0.5);
            for (int i = 0; i <= limit; ++i) {
                if (holds(c.condition, found)) return true;
                if (!frame()) return false;
            }
            fault_ = fmt::format("not within {} s: {}", c.within, found);
            return false;
        }
        case K::Set:
            // The game is not started here, so a key set at the top of a script is in place before
            // begin().
            if (c.textValue)
                game_->settings().set(eng::StringKey(c.name), c.text);
            else
                game_->settings().set(eng::IntKey(c.name), int(c.number));
            return true;
        case K::Memory:
            app_->setSystemMemoryMB(int(c.number));
            return true;
        case K::Offline:
            app_->setReachability(eng::Reachability::NotReachable);
            return true;
        case K::Online:
            app_->setReachability(eng::Reachability::LocalNetwork);
            return true;
        case K::Clock:
            // The number is in hours: 1.5 adds 5400 to the clock.
            app_->setNow(app_->now() + int64_t(c.number * 3600));
            return true;
        case K::Background:
            ensureStarted();
            app_->setBackground(true);
            return true;
        case K::Foreground:
            app_->setBackground(false);
            return true;
        case K::Relaunch: {
            ensureStarted();
            // What the hands and the finder keep belongs to the old world, so both are emptied
            // while it still exists.
            hands_.forget();
            finder_ = PlayerFinder{};
            game_->shutdown();
            game_.reset();
            // The data folder is unchanged, so the new game opens what the old one saved. It
            // begins only when a later command calls for it.
            launch();
            return true;
        }
        case K::Monkey: {
            ensureStarted();
            // A random tap may land on a button that quits, and frame treats a quit as a fault.
            app_->refuseQuit = true;
            int n = int(c.number / kFrame + 0.5);
            bool ok = true;
            for (int i = 0; ok && i < n; ++i) {
                // One frame in twenty on average, about three taps a second of game time.
                if (monkeyRandom_.index(20) == 0) {
                    auto reach = reachableButtons();
                    // Spared names match the object's name or a handler's, the same way a scripted
                    // tap finds its button. If nothing is left, this turn passes without a tap.
                    std::erase_if(reach, [&](const auto& entry) {
                        for (const std::string& name : c.spared) {
                            if (entry.first->object().name == name) return true;
                            for (auto& h : entry.first->handlerNames())
                                if (h == name) return true;
                        }
                        return false;
                    });
                    if (!reach.empty()) {
                        auto [b, target] = reach[size_t(monkeyRandom_.index(int(reach.size())))];
                        target->tap(*b);
                    }
                }
                monkeySteer(i);
                ok = frame();
            }
            // The loop ends through `ok` instead of returning, so the touches are lifted and
            // quitting is allowed again after a failed frame too.
            hands_.liftAll();
            app_->refuseQuit = false;
            return ok;
        }
        case K::Shot: {
            ensureStarted();
            std::string err = shooter_->shoot(screens(), c.name, options_.width, options_.height);
            if (!err.empty()) fault_ = err;
            return err.empty();
        }
        case K::Remote: {
            auto* remote = dynamic_cast<services::LocalRemoteConfig*>(&services::hub(*w).remoteConfig());
            if (!remote) {
                fault_ = "the remote-config service is not the local one";
                return false;
            }
            // The text test comes first, so a value marked as text is served as a string even when
            // it reads true. Otherwise the words true and false become a bool, and the rest an
            // int.
            if (c.textValue)
                remote->serve(c.name, c.text);
            else if (c.text == "true" || c.text == "false")
                remote->serve(c.name, c.text == "true");
            else
                remote->serve(c.name, int(c.number));
            return true;
        }
        case K::Ads: {
            auto behaviour = *services::behaviourNamed(c.text);
            // Going back to Fill does not clear the flag, so a refusal logged late is still
            // excused by the log sink.
            adsRefused_ = adsRefused_ || behaviour != services::Behaviour::Fill;
            auto& hub = services::hub(*w);
            if (c.name == "A" && hub.localNetworkA()) hub.localNetworkA()->setBehaviour(behaviour);
            if (c.name == "B" && hub.localNetworkB()) hub.localNetworkB()->setBehaviour(behaviour);
            return true;
        }
        case K::Buttons:
            ensureStarted();
            std::printf("buttons in reach at %.2f s:\n%s", w->time().game, buttonsInReach().c_str());
            return true;
    }
    return true;
}

int Runner::run(const std::vector<Command>& script) {
    for (const Command& c : script) {
        fault_.clear();
        bool ok = execute(c);
        // Both are tested because an error logged during a command sets fault_ without changing
        // what execute returns.
        if (!ok || !fault_.empty()) {
            fail(c, fault_.empty() ? "failed" : fault_);
            return 1;
        }
    }
    return 0;
}

}  // namespace playtest
