/*
 * Turns the command line into HostOptions, then fills in what it left open. parseOptions has to
 * run first, since resolveDefaults takes an empty path or an absent seed as not given. The window
 * size travels as text: parseSize checks it during parsing and runs again afterwards to store the
 * numbers. Failures come back as an exit code or false, with the reason on the error stream or in
 * the log.
 */
#include "Host/HostOptions.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <random>

#include "Engine/core/Log.h"

namespace eng {

bool parseSize(std::string_view text, int& width, int& height) {
    auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    auto number = [](std::string_view s, int& v) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // from_chars stops at the first character it cannot use, so the end check is what turns
        // away "1280x720p"; in "1280x720x2" the second half is "720x2" and fails the same way.
        return ec == std::errc{} && end == s.data() + s.size() && v >= 1 && v <= 16384;
    };
    int w = 0, h = 0;
    if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return false;
    // Written only once both halves have passed, so a bad size leaves the caller's values alone.
    width = w;
    height = h;
    return true;
}

std::optional<int> parseOptions(int argc, const char* const* argv, HostOptions& options, std::ostream& out,
                                std::ostream& err) {
    CLI::App cli{"Beat Eleven: a police game in an open city.", "beat-eleven"};
    cli.add_option("--data", options.dataDir, "Folder for the saved game (default: your private data folder)");
    cli.add_option("--remote", options.remoteFile, "Remote values file (default: config/remote.json of the project)");
    cli.add_option("--seed", options.seed, "Seed for the random numbers, to repeat a run");
    std::string size;
    cli.add_option("--size", size, "Window size, WxH (default 1280x720)")
        ->check(CLI::Validator(
            [](std::string& s) {
                int w, h;
                // CLI11 takes an empty string as a pass and any other text as the error to show.
                return parseSize(s, w, h) ? std::string{} : "expected WxH, such as 1280x720";
            },
            "WxH"));
    cli.add_option("--quality", options.quality, "Drawing quality, 0 (fast) to 2 (best)")->check(CLI::Range(0, 2));
    cli.add_flag("--check-network", options.checkNetwork,
                 "Take the network state from the network interfaces (default: always online)");
    try {
        // parse throws for --help as well as for mistakes. CallForHelp derives from ParseError, so
        // its handler has to come first, or --help would exit with 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "beat-eleven: " << e.what() << "\n" << cli.help();
        return 2;
    }
    if (!size.empty()) parseSize(size, options.width, options.height);
    return std::nullopt;
}

bool resolveDefaults(HostOptions& options) {
    if (options.dataDir.empty()) {
        // Made with user-only permissions.
        char* pref = SDL_GetPrefPath("", "beat-eleven");
        if (!pref) {
            log::error("no data folder: {}; pass one with --data", SDL_GetError());
            return false;
        }
        options.dataDir = pref;
        // SDL allocated the path, so SDL frees it, after the string has taken its copy.
        SDL_free(pref);
    }
    // The game makes the folder private; a folder that cannot be made at all is said here, before the window opens.
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    // The directory test decides, not the error code: a folder that already exists passes, and a
    // plain file in its place fails.
    if (!std::filesystem::is_directory(options.dataDir, ec)) {
        log::error("cannot make the data folder {}", options.dataDir);
        return false;
    }

    if (options.remoteFile.empty()) {
        std::filesystem::path remote = std::filesystem::path(BE_PROJECT_DIR) / "config" / "remote.json";
        if (std::filesystem::exists(remote, ec)) options.remoteFile = remote.string();
    }
    // Each random_device call gives an unsigned int, so two are joined into 64 bits. The test is
    // for presence, so --seed 0 is kept.
    if (!options.seed) options.seed = (uint64_t(std::random_device{}()) << 32) | std::random_device{}();
    return true;
}

}  // namespace eng
