#include "Content/Game.h"

#include <sys/stat.h>

#include "Content/scenes/Scenes.h"
#include "Engine/core/Log.h"

namespace game {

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
}

Game::~Game() { shutdown(); }

void Game::begin() {
    const auto& first = scenes().entries().front();
    world_->loadSceneNow(first.name);
}

void Game::shutdown() {
    if (world_) world_->shutdown();
}

}  // namespace game
