// The game as a whole: its saved data, its scenes and one world to run them in. The windowed host and the playtest
// tool both start the game through this, so they run the very same scenes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
    // The game world, then the ad overlay, which runs on while the game is in the background.
    void frame(float realDelta);
    // The worlds to draw and touch, bottom to top: the game world, then the ad overlay.
    std::vector<eng::World*> screens();
    // The quit hooks run and the saved data reaches the disk.
    void shutdown();

private:
    GameOptions options_;
    std::unique_ptr<eng::Settings> settings_;
    std::unique_ptr<eng::World> world_;
};

}  // namespace game
