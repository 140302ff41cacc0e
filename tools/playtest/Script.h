// A playtest script: one command a line, parsed whole before anything runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct Condition {
    enum class Kind { Scene, Shown, Hidden, Button, Key, Text, Log, Near, Inside } kind = Kind::Scene;
    std::string name;   // scene, object, button or key
    std::string value;  // key value, text, or log fragment
    bool valueIsText = false;
    double metres = 0;  // near
};

struct Command {
    enum class Kind {
        Wait,
        Tap,
        Hold,
        Stick,
        Expect,
        Until,
        Set,
        Memory,
        Offline,
        Online,
        Clock,
        Background,
        Foreground,
        Relaunch,
        Monkey,
        Shot,
        Buttons,
        Remote,
        Ads,
        Go,
        Follow,
        Place,
        Face,
    } kind = Kind::Wait;
    std::string name;        // tap, hold, go, follow, place, face, set (the key), shot (the file)
    std::string text;        // set: a string value
    bool textValue = false;  // set: the value was quoted
    double number = 0;       // seconds, megabytes, hours, an int value
    double x = 0, y = 0;     // stick
    double within = 120;     // until, go, face
    Condition condition;
    std::vector<std::string> spared;  // monkey: buttons it leaves alone, by name or handler
    // Where it came from, for the report.
    std::string file;
    int line = 0;
    std::string source;
};

struct ParseError {
    std::string file;
    int line = 0;
    std::string message;
};

// Reads a script (and the scripts it includes, found beside it). "-" reads standard input.
// Returns the commands, or the first error.
std::vector<Command> parseScript(const std::string& path, std::optional<ParseError>& error);
std::vector<Command> parseText(const std::string& text, const std::string& file, const std::filesystem::path& dir,
                               std::optional<ParseError>& error, int depth = 0);

}  // namespace playtest
