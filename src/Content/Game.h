// The game as a whole: its saved data, its scenes and one world to run them in. The windowed host and the playtest
// tool both start the game through this, so they run the very same scenes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/core/App.h"
#include "Engine/core/Settings.h"
#include "Engine/scene/SceneCatalog.h"
#include "Engine/scene/World.h"

namespace game {

struct GameOptions {
    std::filesystem::path dataDir;  // the user's data folder; empty keeps everything in memory
    std::string remoteFile;         // remote values; empty for none
    uint64_t seed = 1;
};

// Every scene of the game, in build order.
const eng::SceneCatalog& scenes();

class Game {
public:
    Game(GameOptions options, eng::App& app);
    ~Game();

    eng::World& world() { return *world_; }
    eng::Settings& settings() { return *settings_; }
    const GameOptions& options() const { return options_; }

    // Loads the first scene. Separate from the constructor so that a caller can describe the device first.
    void begin();
    void frame(float realDelta) { world_->step(realDelta); }
    // The quit hooks run and the saved data reaches the disk.
    void shutdown();

private:
    GameOptions options_;
    std::unique_ptr<eng::Settings> settings_;
    std::unique_ptr<eng::World> world_;
};

}  // namespace game
