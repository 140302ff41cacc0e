/*
 * Runs command lines through eng::parseOptions and checks the exit code, the filled HostOptions
 * and the text written to the two streams. A helper puts a program name in front of the arguments
 * and gathers all results in one struct. The last test calls parseSize directly, to pin down which
 * size texts are accepted.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "Host/HostOptions.h"

using eng::HostOptions;

namespace {

struct Parsed {
    // Empty means the program should carry on; a value means stop with that exit code.
    std::optional<int> exit;
    HostOptions options;
    std::string out, err;
};

Parsed parse(std::vector<const char*> args) {
    // Parsing expects the program's name at index 0, so without this the first real argument would
    // be taken for it. The list is passed by value, so the caller's copy stays as it was.
    args.insert(args.begin(), "beat-eleven");
    Parsed p;
    std::ostringstream out, err;
    p.exit = eng::parseOptions(int(args.size()), args.data(), p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

}  // namespace

TEST(Options, NoArgumentsKeepTheDefaults) {
    Parsed p = parse({});
    EXPECT_FALSE(p.exit);
    EXPECT_EQ(p.options.width, 1280);
    EXPECT_EQ(p.options.height, 720);
    EXPECT_EQ(p.options.quality, 2);
    EXPECT_FALSE(p.options.seed);
    EXPECT_FALSE(p.options.checkNetwork);
    EXPECT_TRUE(p.options.dataDir.empty());
}

TEST(Options, EveryOptionReachesItsField) {
    Parsed p = parse({"--data", "/tmp/be", "--remote", "r.json", "--seed", "18446744073709551615", "--size", "800x600",
                      "--quality", "0", "--check-network"});
    ASSERT_FALSE(p.exit) << p.err;
    EXPECT_EQ(p.options.dataDir, "/tmp/be");
    EXPECT_EQ(p.options.remoteFile, "r.json");
    // This is 2^64 - 1, the largest 64-bit value, so a seed parsed through a signed or narrower
    // type would fail here.
    EXPECT_EQ(p.options.seed, 18446744073709551615ull);
    EXPECT_EQ(p.options.width, 800);
    EXPECT_EQ(p.options.height, 600);
    EXPECT_EQ(p.options.quality, 0);
    EXPECT_TRUE(p.options.checkNetwork);
}

TEST(Options, HelpListsTheOptionsAndStops) {
    Parsed p = parse({"--help"});
    // An empty optional never equals 0, so this also proves that help asks the program to stop.
    EXPECT_EQ(p.exit, 0);
    for (const char* o : {"--data", "--remote", "--seed", "--size", "--quality", "--check-network"})
        EXPECT_NE(p.out.find(o), std::string::npos) << o;
}

TEST(Options, BadOptionsPrintTheUsageAndExitTwo) {
    // An unknown option, a stray word, a quality on either side of 0 to 2, a size without a
    // height, a zero width, a seed that is no number and an option missing its value.
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},       {"extra"},           {"--quality", "3"}, {"--quality", "-1"},
        {"--size", "800"}, {"--size", "0x600"}, {"--seed", "many"}, {"--data"},
    };
    for (const auto& args : cases) {
        Parsed p = parse(args);
        EXPECT_EQ(p.exit, 2) << args[0];
        EXPECT_NE(p.err.find("--check-network"), std::string::npos) << "no usage after " << args[0];
    }
}

TEST(Options, SizeText) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    // Each side runs from 1 to 16384, the x may be in either case, and nothing may come before,
    // between or after the two numbers. Refused rows leave w and h out, as they are not compared.
    const Case cases[] = {
        {"1280x720", true, 1280, 720},
        {"800X600", true, 800, 600},
        {"1x1", true, 1, 1},
        {"16384x16384", true, 16384, 16384},
        {"16385x10", false},
        {"0x720", false},
        {"1280x", false},
        {"x720", false},
        {"1280x720x3", false},
        {"-5x10", false},
        {" 10x10", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // No valid size is negative, so -1 shows whether parseSize wrote anything. It must leave
        // both outputs alone on failure, even for "1280x", where the width alone reads well.
        int w = -1, h = -1;
        EXPECT_EQ(eng::parseSize(c.text, w, h), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.text;
            EXPECT_EQ(h, c.h) << c.text;
        } else {
            EXPECT_EQ(w, -1) << "a refused size left its mark: " << c.text;
        }
    }
}
