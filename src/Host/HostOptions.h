// The command line of the windowed game, and the defaults it falls back on.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace eng {

struct HostOptions {
    std::string dataDir;           // empty: the user's private data folder
    std::string remoteFile;        // empty: the project's config/remote.json when there is one
    std::optional<uint64_t> seed;  // none: a fresh one each run
    int width = 1280;
    int height = 720;
    int quality = 2;
    bool checkNetwork = false;
};

// Fills `options` from the command line. Returns an exit code when the program should stop at once: 0 after
// --help, 2 after a bad or unknown option (with the usage on `err`).
std::optional<int> parseOptions(int argc, const char* const* argv, HostOptions& options, std::ostream& out,
                                std::ostream& err);

// "1280x720" into a width and a height, both in 1..16384.
bool parseSize(std::string_view text, int& width, int& height);

// Fills in the data folder (created, private to the user), the remote values file and the seed where the command
// line left them open. Returns false, having said why, when there is no data folder to be had.
bool resolveDefaults(HostOptions& options);

}  // namespace eng
