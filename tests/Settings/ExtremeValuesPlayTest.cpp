// The real game started on a data folder whose saved file gives every key an extreme or wrong-typed value, with a
// remote values file of the same kind, then played a few seconds in each scene with touches on whatever is in reach:
// nothing may fail (an error caught around a hook is a failure too).
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "Content/Game.h"
#include "Engine/core/Log.h"
#include "Engine/ui/UISystem.h"
#include "KeyTable.h"
#include "Services/AdConfig.h"

namespace fs = std::filesystem;

namespace {

struct Profile {
    std::string name;
    std::function<std::string(const KnownKey&)> saved;  // each key's value in the saved file, as JSON
    std::string remote;                                 // every remote key's value, as JSON
};

// Flags at 1 send the game down the paths that use the numbers (restart a task, start the slot's mission, ...).
std::function<std::string(const KnownKey&)> flagsOnNumbers(const std::string& number, const std::string& text) {
    return [=](const KnownKey& k) { return !k.isInt ? text : isNumberKey(k.name) ? number : std::string("1"); };
}
std::function<std::string(const KnownKey&)> every(const std::string& number, const std::string& text) {
    return [=](const KnownKey& k) { return k.isInt ? number : text; };
}

const std::vector<Profile>& profiles() {
    static const std::vector<Profile> all{
        {"largest", every("2147483647", quoted(std::string(100000, 'x'))), "2147483647"},
        {"smallest", every("-2147483648", "\"\""), "-2147483648"},
        {"minus one", every("-1", "\"False\""), "-1"},
        {"all on", every("1", "\"True\""), "true"},
        {"just past", every("12", "\"9999-12-31 23:59:59\""), "12"},
        {"flags on, numbers largest", flagsOnNumbers("2147483647", "\"True\""), "1e999"},
        {"flags on, numbers smallest", flagsOnNumbers("-2147483648", "\"0\""), "-1e308"},
        {"flags on, numbers minus one", flagsOnNumbers("-1", "\"-1\""), "\"-1\""},
        {"flags on, numbers just past", flagsOnNumbers("11", "\"1/1/0001 00:00:00\""), "18446744073709551615"},
        {"flags on, numbers zero", flagsOnNumbers("0", "\"True\""), "0"},
        {"wrong types", [](const KnownKey& k) { return k.isInt ? std::string("\"7\"") : std::string("7"); }, "[]"},
    };
    return all;
}

class ExtremeValues : public ::testing::TestWithParam<size_t> {
protected:
    DataFolder data{"be-extreme"};
    fs::path dir = data.dir;
    std::vector<std::string>& faults = data.errors;
};

}  // namespace

TEST_P(ExtremeValues, TheGamePlaysOnThem) {
    const Profile& p = profiles()[GetParam()];
    std::ofstream(dir / "save.json") << savedFile(p.saved);
    std::string remote = "{";
    std::ifstream shipped(fs::path(services::AdConfig::projectFile()).parent_path() / "remote.json");
    for (std::string line; std::getline(shipped, line);)
        if (auto q = line.find('"'); q != std::string::npos)
            remote += (remote.size() > 1 ? ", " : "") + line.substr(q, line.find('"', q + 1) - q + 1) + ": " + p.remote;
    std::ofstream(dir / "remote.json") << remote << "}";

    eng::ScriptedApp app;
    game::Game game({.dataDir = dir, .remoteFile = (dir / "remote.json").string(), .seed = 3}, app);
    for (eng::World* w : game.screens()) w->system<eng::UISystem>().setScreen({1280, 720});
    std::mt19937 random(unsigned(GetParam()) + 1);
    // Some seconds of the scene, with a touch on something in reach now and then.
    auto play = [&](double seconds) {
        for (int f = 0; f < int(seconds * 60) && faults.empty(); ++f) {
            game.frame(1.0f / 60);
            if (f % 10 != 9) continue;
            for (eng::World* w : game.screens()) w->system<eng::UISystem>().setScreen({1280, 720});
            auto& ui = game.screens().back()->system<eng::UISystem>();
            auto buttons = ui.buttonsInReach();
            if (!buttons.empty())
                ui.tap(*buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random)]);
        }
    };
    game.begin();
    play(6);
    for (const char* scene : {"Menu", "GamePlay", "Menu", "GamePlay"}) {
        SCOPED_TRACE(scene);
        game.world().loadSceneNow(scene);
        play(std::string_view(scene) == "GamePlay" ? 10 : 4);
        EXPECT_EQ(game.world().sceneName(), scene);
    }
    game.shutdown();
    EXPECT_TRUE(faults.empty()) << p.name << ": " << (faults.empty() ? "" : faults.front());
}

INSTANTIATE_TEST_SUITE_P(EveryKey, ExtremeValues, ::testing::Range<size_t>(0, profiles().size()), [](const auto& info) {
    std::string n = profiles()[info.param].name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});
