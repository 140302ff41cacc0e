#include "Runner.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "Engine/core/Log.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Joystick.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/UISystem.h"
#include "Engine/ui/Widget.h"

namespace playtest {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60;

Runner::Runner(Options options) : options_(std::move(options)), monkeyRandom_(options_.seed * 7919 + 13) {
    if (options_.dataDir.empty()) {
        char pattern[] = "/tmp/beat-eleven-playtest-XXXXXX";
        if (char* d = ::mkdtemp(pattern)) tempDir_ = d;
        options_.dataDir = tempDir_;
    }
    sink_ = eng::log::addSink([this](eng::LogLevel level, std::string_view line) {
        logLines_.emplace_back(line);
        if (level == eng::LogLevel::Error && fault_.empty()) fault_ = std::string(line);
    });
    shooter_ = makeShooter();
    launch();
}

Runner::~Runner() {
    game_.reset();
    eng::log::removeSink(sink_);
    if (!tempDir_.empty()) {
        std::error_code ec;
        fs::remove_all(tempDir_, ec);
    }
}

void Runner::launch() {
    app_ = std::make_unique<PlaytestApp>();
    game::GameOptions go;
    go.dataDir = options_.dataDir;
    go.remoteFile = options_.remoteFile;
    go.seed = options_.seed;
    game_ = std::make_unique<game::Game>(go, *app_);
    auto& ui = game_->world().system<eng::UISystem>();
    ui.setScreen({float(options_.width), float(options_.height)});
    if (shooter_) ui.setMetrics(shooter_->metrics());
    started_ = false;
}

void Runner::ensureStarted() {
    if (started_) return;
    started_ = true;
    game_->begin();
}

bool Runner::frame() {
    ensureStarted();
    game_->frame(kFrame);
    eng::World& w = game_->world();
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
    int n = int(seconds / kFrame + 0.5);
    for (int i = 0; i < n; ++i)
        if (!frame()) return false;
    return true;
}

static std::vector<eng::Object*> allNamed(eng::World& w, std::string_view name) {
    std::vector<eng::Object*> out;
    std::function<void(eng::Object*)> walk = [&](eng::Object* o) {
        if (o->name == name || o->tag == name) out.push_back(o);
        for (eng::Object* c : o->children()) walk(c);
    };
    for (eng::Object* r : w.roots()) walk(r);
    return out;
}

static bool isShown(eng::Object& o) {
    if (!o.activeInHierarchy()) return false;
    if (!o.get<eng::Widget>()) return true;
    eng::Canvas* c = eng::Canvas::rootOf(o);
    return c && c->live();
}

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
            auto all = allNamed(w, c.name);
            if (all.empty()) {
                found = "no object is named " + c.name;
                return false;
            }
            bool shown = false;
            for (auto* o : all) shown = shown || isShown(*o);
            found = c.name + (shown ? " is shown" : " is hidden");
            return shown == (c.kind == K::Shown);
        }
        case K::Button: {
            auto& ui = w.system<eng::UISystem>();
            eng::Button* b = ui.findButton(c.name);
            bool reach = b && ui.inReach(*b);
            found = !b ? "no button " + c.name : reach ? c.name + " can be tapped" : c.name + " is out of reach";
            return reach;
        }
        case K::Key: {
            const auto& all = game_->settings().all();
            auto it = all.find(c.name);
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
            auto all = allNamed(w, c.name);
            found = "no label named " + c.name;
            for (auto* o : all)
                if (auto* l = o->get<eng::Label>()) {
                    found = c.name + " reads \"" + l->text + "\"";
                    if (l->text == c.value) return true;
                }
            return false;
        }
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
    for (eng::Button* b : game_->world().system<eng::UISystem>().buttonsInReach()) {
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
    eng::World* w = game_ ? &game_->world() : nullptr;
    auto& ui = w->system<eng::UISystem>();
    switch (c.kind) {
        case K::Wait:
            return frames(c.number);
        case K::Tap:
        case K::Hold: {
            ensureStarted();
            eng::Button* b = ui.findButton(c.name);
            if (!b || !ui.inReach(*b)) {
                fault_ = b ? c.name + " is out of reach" : "no button named " + c.name + " is shown";
                return false;
            }
            if (c.kind == K::Tap) {
                ui.tap(*b);
                return frame();
            }
            eng::Vec2 at = eng::Widget::screenRectOf(b->object()).center();
            ui.pointerDown(-7, at);
            bool ok = frames(c.number);
            ui.pointerUp(-7, at);
            return frame() && ok;
        }
        case K::Stick: {
            ensureStarted();
            eng::Joystick* stick = nullptr;
            for (auto* j : w->findAll<eng::Joystick>())
                if (j->shown() && ui.inReach(*j)) stick = j;
            if (!stick) {
                fault_ = "no joystick in reach";
                return false;
            }
            eng::Vec2 centre = eng::Widget::screenRectOf(stick->object()).center();
            float reach = stick->radius * eng::Widget::scaleOf(stick->object());
            eng::Vec2 to = centre + eng::Vec2(float(c.x), float(-c.y)) * reach;
            ui.pointerDown(-8, centre);
            bool ok = frame();
            ui.pointerMove(-8, to);
            ok = ok && frames(c.number);
            ui.pointerUp(-8, to);
            return frame() && ok;
        }
        case K::Expect: {
            std::string found;
            if (holds(c.condition, found)) return true;
            fault_ = found;
            return false;
        }
        case K::Until: {
            std::string found;
            int limit = int(c.within / kFrame + 0.5);
            for (int i = 0; i <= limit; ++i) {
                if (holds(c.condition, found)) return true;
                if (!frame()) return false;
            }
            fault_ = fmt::format("not within {} s: {}", c.within, found);
            return false;
        }
        case K::Set:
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
            game_->shutdown();
            game_.reset();
            launch();
            return true;
        }
        case K::Monkey: {
            ensureStarted();
            app_->refuseQuit = true;
            int n = int(c.number / kFrame + 0.5);
            bool ok = true;
            for (int i = 0; ok && i < n; ++i) {
                if (monkeyRandom_.index(20) == 0) {
                    auto reach = ui.buttonsInReach();
                    if (!reach.empty()) ui.tap(*reach[size_t(monkeyRandom_.index(int(reach.size())))]);
                }
                ok = frame();
            }
            app_->refuseQuit = false;
            return ok;
        }
        case K::Shot: {
            ensureStarted();
            if (!shooter_) {
                fault_ = "this build has no renderer, so it takes no screenshots";
                return false;
            }
            std::string err = shooter_->shoot(*w, c.name, options_.width, options_.height);
            if (!err.empty()) fault_ = err;
            return err.empty();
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
        if (!ok || !fault_.empty()) {
            fail(c, fault_.empty() ? "failed" : fault_);
            return 1;
        }
    }
    return 0;
}

}  // namespace playtest
