// playtest: plays the game from a script, without a window.
//   playtest [--data DIR] [--remote FILE] [--seed N] [--size WxH] SCRIPT     (- reads standard input)
#include <CLI/CLI.hpp>
#include <cstdio>

#include "Engine/core/Log.h"
#include "Runner.h"
#include "Script.h"

int main(int argc, char** argv) {
    CLI::App cli{"Plays Beat Eleven from a script, without a window."};
    playtest::Options options;
    std::string data, size = "1280x720", script;
    cli.add_option("--data", data, "the data folder (default: a fresh one)");
    cli.add_option("--remote", options.remoteFile, "remote values for the remote-config service");
    cli.add_option("--seed", options.seed, "the random seed");
    cli.add_option("--size", size, "the screen in pixels, WxH");
    cli.add_option("script", script, "the script; - reads standard input")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 64 ||
        options.height < 64) {
        std::fprintf(stderr, "playtest: --size takes WxH, such as 1280x720\n");
        return 2;
    }
    options.dataDir = data;

    std::optional<playtest::ParseError> error;
    auto commands = playtest::parseScript(script, error);
    if (error) {
        std::fprintf(stderr, "%s:%d: %s\n", error->file.c_str(), error->line, error->message.c_str());
        return 2;
    }
    // Routine lines would drown the report; a script reads them with `log`.
    eng::log::setConsoleLevel(eng::LogLevel::Warning);
    playtest::Runner runner(options);
    int rc = runner.run(commands);
    if (rc == 0) std::printf("playtest: %zu lines held\n", commands.size());
    return rc;
}
