// Every key the game knows, read from the source of Settings/Keys.h, so that a key added there is covered here at
// once. Also the saved values that a player's file may hold for them: of the right type but extreme, and of a wrong
// type altogether.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/core/Log.h"

struct KnownKey {
    std::string name;
    bool isInt = true;
};

inline const std::vector<KnownKey>& knownKeys() {
    static const std::vector<KnownKey> keys = [] {
        std::ifstream in(std::filesystem::path(BE_SOURCE_DIR) / "src/Settings/Keys.h");
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        std::vector<KnownKey> out;
        const std::regex key(R"re(inline constexpr (IntKey|StringKey) \w+\{"(\w+)"\};)re");
        for (std::sregex_iterator it(source.begin(), source.end(), key), end; it != end; ++it)
            out.push_back({(*it)[2].str(), (*it)[1].str() == "IntKey"});
        return out;
    }();
    return keys;
}

// The ints that name something (a day, a slot, a vehicle, a power, a count): the game may use them as an index.
inline bool isNumberKey(const std::string& name) {
    static const std::vector<std::string> numbers{
        "TaskRestarted", "IncomingMission", "CDay",         "Suspect",        "SpawnPrefIndex",    "CurrentDriving",
        "CurrentPicked", "Coins",           "CurrentPower", "CivilliansDied", "DayRewardCollected"};
    return std::find(numbers.begin(), numbers.end(), name) != numbers.end() || name.rfind("interPlacement_", 0) == 0;
}

// A saved file, as JSON text, giving each key the value `valueOf` picks for it (raw JSON, or empty to leave it out).
template <class F>
std::string savedFile(F&& valueOf) {
    std::string text = "{\n";
    bool first = true;
    for (const KnownKey& k : knownKeys()) {
        std::string v = valueOf(k);
        if (v.empty()) continue;
        text += (first ? "  \"" : ",\n  \"") + k.name + "\": " + v;
        first = false;
    }
    return text + "\n}\n";
}

inline std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// A fresh data folder for one test, removed after it; the console shows errors only, and they are kept.
struct DataFolder {
    std::filesystem::path dir;
    std::vector<std::string> errors;
    int sink = eng::log::addSink([this](eng::LogLevel l, std::string_view s) {
        if (l == eng::LogLevel::Error) errors.emplace_back(s);
    });
    explicit DataFolder(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::log::setConsoleLevel(eng::LogLevel::Error);
    }
    ~DataFolder() {
        eng::log::setConsoleLevel(eng::LogLevel::Info);
        eng::log::removeSink(sink);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
