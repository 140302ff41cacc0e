#include "Content/Game.h"

#include <sys/stat.h>
#include <unistd.h>

#include "Content/scenes/Scenes.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/core/Log.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/ui/UISystem.h"
#include "Services/ServiceHub.h"

namespace game {

namespace {

// The sound clips are made beside the programs, in sounds/.
std::filesystem::path soundFolder() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "sounds";
    buf[n] = 0;
    return std::filesystem::path(buf).parent_path() / "sounds";
}

}  // namespace

const eng::SceneCatalog& scenes() {
    static const eng::SceneCatalog catalog = [] {
        eng::SceneCatalog c;
        addScenes(c);
        return c;
    }();
    return catalog;
}

Game::Game(GameOptions options, eng::App& app) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        settings_ = std::make_unique<eng::Settings>();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(options_.dataDir, ec);
        ::chmod(options_.dataDir.c_str(), 0700);  // saved data is private to the user
        settings_ = std::make_unique<eng::Settings>(options_.dataDir / "save.json");
    }
    world_ = std::make_unique<eng::World>(*settings_, app, &scenes(), options_.seed);
    world_->system<eng::AudioSystem>().library.loadFolder(soundFolder());
    // A touch that lands on no widget presses the collider under it.
    auto& ui = world_->system<eng::UISystem>();
    ui.worldPointer.add("PressCollider", [this, &ui](const eng::WorldPointer& p) {
        if (p.phase != eng::WorldPointer::Phase::Down) return;
        auto* camera = world_->system<eng::GraphicsSystem>().mainCamera();
        eng::Vec2 screen = ui.screenSize();
        if (camera && screen.x > 0 && screen.y > 0)
            world_->system<eng::PhysicsSystem>().pressAt(*camera, p.event.position / screen, screen.x / screen.y);
    });
    // The outside services answer from this machine; their ads show in an overlay of their own.
    auto& hub = services::hub(*world_);
    hub.useLocal({.dataDir = options_.dataDir, .remoteFile = options_.remoteFile});
    hub.adScreen();
}

Game::~Game() { shutdown(); }

void Game::frame(float realDelta) { services::stepScreens(*world_, realDelta); }

std::vector<eng::World*> Game::screens() { return services::hub(*world_).screens(); }

void Game::begin() {
    const auto& first = scenes().entries().front();
    world_->loadSceneNow(first.name);
}

void Game::shutdown() {
    if (world_) world_->shutdown();
}

}  // namespace game
