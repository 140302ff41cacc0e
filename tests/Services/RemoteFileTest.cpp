// Remote values files, and the cache of them kept in the data folder, as a network or a disk may hand them back: cut
// short at every length, with bytes changed at random, and with extreme or wrong-typed values for every key the game
// reads. A fetch or a start never fails on them; each getter answers the file's value when it has the asked type and
// fits, else the reader's default.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "ServiceFixture.h"
#include "Services/AdConfig.h"
#include "Services/local/LocalRemoteConfig.h"

using namespace services;
using nlohmann::json;

namespace {

std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
void write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// The shipped remote values.
const json& shipped() {
    static const json j =
        json::parse(read(std::filesystem::path(AdConfig::projectFile()).parent_path() / "remote.json"));
    return j;
}

// Every key the game reads from the service: the shipped ones and the attribution key, which ships elsewhere.
const std::vector<std::string>& remoteKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k{"SolarKey"};
        for (auto& [key, value] : shipped().items()) k.push_back(key);
        return k;
    }();
    return keys;
}

// What each getter must answer for `key` when the values are `j` (an object, or anything else for none).
void expectAnswers(const RemoteConfig& rc, const json& j, const std::string& key) {
    const json* v = j.is_object() && j.contains(key) ? &j.at(key) : nullptr;
    const bool fitsInt = v && v->is_number_integer() &&
                         (v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t(INT_MAX)
                                                  : v->get<int64_t>() >= INT_MIN && v->get<int64_t>() <= INT_MAX);
    EXPECT_EQ(rc.getInt(key, -7), fitsInt ? int(v->get<int64_t>()) : -7) << key;
    EXPECT_EQ(rc.getBool(key, false), v && v->is_boolean() && v->get<bool>()) << key;
    EXPECT_EQ(rc.getBool(key, true), !(v && v->is_boolean()) || v->get<bool>()) << key;
    EXPECT_EQ(rc.getString(key, "d"), v && v->is_string() ? v->get<std::string>() : "d") << key;
    const float f = rc.getFloat(key, -7);
    EXPECT_TRUE(std::isfinite(f)) << key;
    if (v && v->is_number() && std::abs(v->get<double>()) <= double(FLT_MAX))
        EXPECT_FLOAT_EQ(f, v->get<float>()) << key;
    else
        EXPECT_EQ(f, -7) << key;
}

struct RemoteFiles : ::testing::Test {
    TempDir dir;
    std::filesystem::path remote = dir.path / "remote.json";
    LogCapture log;

    // A fetch of `text` as the remote file; checks every getter for every shipped key against the parsed text.
    void fetchAndCheck(ServiceFixture& f, const std::string& text) {
        write(remote, text);
        const json before = json::parse(f.hub.remoteConfig().toJson({}));
        Task t = f.hub.remoteConfig().fetch();
        f.frames(1);
        ASSERT_TRUE(t.done());
        json j = json::parse(text, nullptr, false);
        // A file that is no object brings nothing: the values before stay.
        if (j.is_discarded() || !j.is_object()) j = before;
        for (const std::string& key : remoteKeys()) expectAnswers(f.hub.remoteConfig(), j, key);
    }
};

std::string shippedText() { return shipped().dump(2) + "\n"; }

}  // namespace

TEST_F(RemoteFiles, CutShortAtEveryLength) {
    ServiceFixture f({.dataDir = dir.path, .remoteFile = remote});
    const std::string whole = shippedText();
    for (size_t len = 0; len <= whole.size(); ++len) {
        SCOPED_TRACE("cut at " + std::to_string(len));
        fetchAndCheck(f, whole.substr(0, len));
        if (HasFailure()) break;
    }
}

TEST_F(RemoteFiles, ChangedBytes) {
    ServiceFixture f({.dataDir = dir.path, .remoteFile = remote});
    const std::string whole = shippedText();
    std::mt19937 random(8);
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    const std::string jsonish = "{}[]\":,0123456789-+.eE \\ntruefalse";
    for (int round = 0; round < 1500; ++round) {
        std::string text = whole;
        for (int edits = 1 + int(pick(4)); edits-- > 0 && !text.empty();) {
            const size_t at = pick(text.size());
            const char c = pick(3) == 0 ? char(pick(256)) : jsonish[pick(jsonish.size())];
            if (pick(2))
                text[at] = c;
            else
                text.insert(at, 1, c);
        }
        SCOPED_TRACE("round " + std::to_string(round) + ": " + text);
        fetchAndCheck(f, text);
        if (HasFailure()) break;
    }
}

TEST_F(RemoteFiles, ExtremeAndWrongTypedValuesForEveryKey) {
    ServiceFixture f({.dataDir = dir.path, .remoteFile = remote});
    for (const std::string& raw : std::vector<std::string>{"2147483647",
                                                           "-2147483648",
                                                           "2147483648",
                                                           "-2147483649",
                                                           "9223372036854775807",
                                                           "18446744073709551615",
                                                           "-9223372036854775808",
                                                           "1e308",
                                                           "-1e308",
                                                           "1e999",
                                                           "3.5e38",
                                                           "1e-320",
                                                           "-0.0",
                                                           "0.5",
                                                           "true",
                                                           "false",
                                                           "null",
                                                           "[]",
                                                           "{}",
                                                           "[true]",
                                                           "\"\"",
                                                           "\"True\"",
                                                           "\"4\"",
                                                           "\"NaN\"",
                                                           "\"\\u0000\"",
                                                           "\"" + std::string(100000, '9') + "\""}) {
        SCOPED_TRACE(raw.substr(0, 30));
        std::string text = "{";
        for (const std::string& key : remoteKeys()) text += (text.size() > 1 ? ", \"" : "\"") + key + "\": " + raw;
        fetchAndCheck(f, text + "}");
        // The next run starts from the cache that this fetch left, and answers as this one did.
        LocalRemoteConfig later(f.hub, "", dir.path);
        const RemoteConfig& now = f.hub.remoteConfig();
        for (const std::string& key : remoteKeys()) {
            EXPECT_EQ(later.getInt(key, -7), now.getInt(key, -7)) << key;
            EXPECT_EQ(later.getBool(key, false), now.getBool(key, false)) << key;
            EXPECT_EQ(later.getString(key, "d"), now.getString(key, "d")) << key;
            EXPECT_EQ(later.getFloat(key, -7), now.getFloat(key, -7)) << key;
        }
    }
}

TEST_F(RemoteFiles, ADamagedCacheIsNotUsedAndNeverFailsTheStart) {
    ServiceFixture f({.dataDir = dir.path, .remoteFile = remote});
    fetchAndCheck(f, shippedText());
    const std::string cache = read(dir.path / "remote-cache.json");
    ASSERT_FALSE(cache.empty());
    for (size_t len = 0; len < cache.size(); ++len) {
        write(dir.path / "remote-cache.json", cache.substr(0, len));
        LocalRemoteConfig later(f.hub, "", dir.path);
        // Only dropping the last line break leaves it whole.
        const json j = len + 1 == cache.size() ? shipped() : json::object();
        for (const std::string& key : remoteKeys()) expectAnswers(later, j, key);
        if (HasFailure()) break;
    }
}
