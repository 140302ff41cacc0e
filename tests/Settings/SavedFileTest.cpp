// The saved file as a player's disk may hand it back: cut short at every length, with bytes changed at random, and
// with extreme or wrong-typed values for every key. Loading never fails; it gives the file's keys of the right type,
// or, when the file does not parse, the last good copy whole; and what it gives saves and loads again unchanged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "Engine/core/Log.h"
#include "KeyTable.h"
#include "Settings/Keys.h"

namespace fs = std::filesystem;
using Values = std::map<std::string, eng::Settings::Value, std::less<>>;

namespace {

class SavedFile : public ::testing::Test {
protected:
    DataFolder data{"be-savedfile"};
    fs::path dir = data.dir;
    fs::path file = dir / "save.json";
    fs::path backup = dir / "save.json.bak";

    static void write(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Only this file and its backup, as given.
    void lay(const std::string& main, const std::string& good) {
        for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        write(file, main);
        write(backup, good);
    }
    // Every known key with a value of its type, different for each `salt`; as the store writes it.
    std::string goodFile(int salt) {
        fs::remove(file);
        eng::Settings s(file);
        int n = 0;
        for (const KnownKey& k : knownKeys()) {
            ++n;
            if (k.isInt)
                s.set(eng::IntKey(k.name), salt * 1000 + n);
            else
                s.set(eng::StringKey(k.name), "v" + std::to_string(salt) + "-" + std::to_string(n));
        }
        s.save();
        return read(file);
    }
    // What a file of this text must load as: its int32 and string entries when it is a JSON object, else nothing.
    static std::optional<Values> expected(const std::string& text) {
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) return std::nullopt;
        Values v;
        for (auto& [k, val] : j.items()) {
            if (val.is_number_integer() && val.get<int64_t>() >= INT_MIN && val.get<int64_t>() <= INT_MAX)
                v[k] = int(val.get<int64_t>());
            else if (val.is_string())
                v[k] = val.get<std::string>();
        }
        return v;
    }
    // Loads, and checks that the state saves and loads again unchanged.
    Values loadAndResave() {
        Values got;
        {
            eng::Settings s(file);
            got = s.all();
            s.set(keys::Coins, 77);
            s.save();
        }
        Values want = got;
        want["Coins"] = 77;
        EXPECT_EQ(eng::Settings(file).all(), want);
        return got;
    }
};

}  // namespace

TEST_F(SavedFile, EveryKnownKeyIsInTheTable) {
    // The table is read from the source; a change to the way keys are written there must not empty it.
    ASSERT_GE(knownKeys().size(), 90u);
    int strings = 0;
    for (const KnownKey& k : knownKeys()) strings += !k.isInt;
    EXPECT_GE(strings, 15);
    EXPECT_EQ(knownKeys().front().name, "Restart");
}

TEST_F(SavedFile, CutShortAtEveryLengthGivesTheFileOrTheLastGoodCopyWhole) {
    const std::string good = goodFile(1), last = goodFile(2);
    const Values goodValues = *expected(good), lastValues = *expected(last);
    for (size_t len = 0; len < last.size(); ++len) {
        SCOPED_TRACE("cut at " + std::to_string(len) + " of " + std::to_string(last.size()));
        lay(last.substr(0, len), good);
        eng::Settings s(file);
        // Only dropping the final line break leaves the whole file.
        EXPECT_EQ(s.all(), len + 1 == last.size() ? lastValues : goodValues);
        if (len % 211 == 0) loadAndResave();
        if (HasFailure()) break;
    }
}

TEST_F(SavedFile, ChangedBytesNeverFailTheLoad) {
    const std::string good = goodFile(1), last = goodFile(2);
    const Values goodValues = *expected(good);
    std::mt19937 random(20261230);
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    const std::string jsonish = "{}[]\":,0123456789-+.eE \\u\n\ttrue";
    int parsed = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string text = last;
        for (int edits = 1 + int(pick(4)); edits-- > 0;) {
            const size_t at = pick(text.size());
            const char c = pick(3) == 0 ? char(pick(256)) : jsonish[pick(jsonish.size())];
            switch (pick(3)) {
                case 0:
                    text[at] = c;
                    break;
                case 1:
                    text.insert(at, 1, c);
                    break;
                default:
                    text.erase(at, 1 + pick(8));
            }
            if (text.empty()) text = "{";
        }
        SCOPED_TRACE("round " + std::to_string(round) + ": " + text.substr(0, 200));
        lay(text, good);
        const auto want = expected(text);
        parsed += want.has_value();
        const Values got = round % 50 == 0 ? loadAndResave() : eng::Settings(file).all();
        EXPECT_EQ(got, want.value_or(goodValues));
        if (HasFailure()) break;
    }
    EXPECT_GT(parsed, 100);  // the changes hit values as well as the syntax
}

TEST_F(SavedFile, ExtremeAndWrongTypedValuesForEveryKey) {
    const std::string longText(100000, 'x');
    struct Case {
        std::string raw;           // the value in the file, as JSON
        std::optional<int> asInt;  // what an int key reads (none: absent)
        std::optional<std::string> asString;
    };
    const std::vector<Case> cases{
        {"2147483647", INT_MAX, {}},
        {"-2147483648", INT_MIN, {}},
        {"2147483648", {}, {}},
        {"-2147483649", {}, {}},
        {"9223372036854775807", {}, {}},
        {"18446744073709551615", {}, {}},
        {"-0", 0, {}},
        {"1.5", {}, {}},
        {"-0.0", {}, {}},
        {"1e308", {}, {}},
        {"1e999", {}, {}},
        {"true", {}, {}},
        {"null", {}, {}},
        {"[]", {}, {}},
        {"[1, \"a\"]", {}, {}},
        {"{\"Coins\": 5}", {}, {}},
        {"\"\"", {}, ""},
        {"\"12\"", {}, "12"},
        {"\"NaN\"", {}, "NaN"},
        {"\"-inf\"", {}, "-inf"},
        {"\"a\\u0000b\"", {}, std::string("a\0b", 3)},
        {"\"\\u00e9\\ud83d\\ude93\"", {}, "\xc3\xa9\xf0\x9f\x9a\x93"},
        {quoted(longText), {}, longText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw.substr(0, 40));
        lay(savedFile([&](const KnownKey&) { return c.raw; }), "{}");
        const Values got = loadAndResave();
        eng::Settings s(file);
        for (const KnownKey& k : knownKeys()) {
            auto it = got.find(k.name);
            std::optional<eng::Settings::Value> want;
            if (c.asInt) want = *c.asInt;
            if (c.asString) want = *c.asString;
            EXPECT_EQ(it == got.end() ? std::nullopt : std::optional(it->second), want) << k.name;
            if (k.isInt && k.name != "Coins") {
                EXPECT_EQ(s.get(eng::IntKey(k.name)), c.asInt.value_or(0)) << k.name;
            } else if (!k.isInt) {
                EXPECT_EQ(s.get(eng::StringKey(k.name)), c.asString.value_or("")) << k.name;
            }
        }
    }
    // Values that are no JSON at all (a float the way some writers spell it) make the whole file unreadable: the last
    // good copy is taken, and the file is set aside for whoever wants to look.
    for (const std::string raw : {"NaN", "-Infinity", "0x10", "01", "+1", "'a'"}) {
        SCOPED_TRACE(raw);
        lay(savedFile([&](const KnownKey& k) { return k.name == "Coins" ? raw : std::string(); }), "{\"Coins\": 9}");
        EXPECT_EQ(eng::Settings(file).get(keys::Coins), 9);
    }
}

TEST_F(SavedFile, ChangesReachTheDiskWithinASecondEvenWhenFramesAreLong) {
    // The game's clock counts a long frame (a scene being built, a slow machine) as a tenth of a second at most; a
    // change must still be on disk within a second of the machine's clock.
    eng::Settings s(file);
    s.tick(0);
    s.set(keys::Coins, 42);
    const auto start = std::chrono::steady_clock::now();
    double game = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1000) &&
           read(file).find("42") == std::string::npos) {
        ::usleep(20000);
        s.tick(game += 0.004);  // five frames' worth of the machine's time for one of the game's
    }
    EXPECT_NE(read(file).find("\"Coins\": 42"), std::string::npos);
}

TEST_F(SavedFile, ALinkLeftByAKillDoesNotStopTheBackups) {
    // A kill between making the backup's link and renaming it over the backup leaves the link behind.
    {
        eng::Settings s(file);
        s.set(keys::Coins, 5);
        s.save();
        write(dir / "save.json.bak.new", "{\"Coins\": 1}");
        s.set(keys::Coins, 6);
        s.save();
        s.set(keys::Coins, 7);
        s.save();
    }
    EXPECT_NE(read(backup).find("\"Coins\": 6"), std::string::npos);
    write(file, "{\"Coins\": 7");
    EXPECT_EQ(eng::Settings(file).get(keys::Coins), 6);
}
