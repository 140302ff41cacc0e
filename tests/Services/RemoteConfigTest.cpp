/*
 * Checks how remote configuration values are fetched, cached and read. A fetch reads the file
 * given as remoteFile; if that fails, values cached in dataDir by an earlier fetch stay in use,
 * and without those the reader's own default applies. The origin carried by the completion event
 * tells which of the three it was. Most tests write a file, run fetchOnce and then read typed
 * values.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ServiceFixture.h"
#include "Services/local/LocalRemoteConfig.h"

using namespace services;

namespace {

// Replaces the whole content. The stream is a temporary, so it is flushed and closed at the end of
// the statement, before a fetch can read the file.
void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

// One fetch, answered; returns the origin that its completion event carried.
std::optional<ConfigOrigin> fetchOnce(ServiceFixture& f) {
    std::optional<ConfigOrigin> heard;
    auto id = f.hub.remoteConfig().fetchCompleted.add([&](const FetchResponse& r) { heard = r.origin; });
    Task t = f.hub.remoteConfig().fetch();
    EXPECT_FALSE(t.done());
    f.frames(1);
    EXPECT_TRUE(t.done());
    // The handler writes to a local variable, so it has to be removed before this function
    // returns; a later fetch would otherwise write to a variable that no longer exists.
    f.hub.remoteConfig().fetchCompleted.remove(id);
    return heard;
}

}  // namespace

TEST(RemoteConfig, OriginsAreDefaultThenRemoteThenCachedInALaterRun) {
    TempDir dir;
    const auto remote = dir.path / "remote.json";
    write(remote, R"({"ACPanel": true, "Ads_Loading_Time_New": 4, "SolarKey": "feedface00112233"})");
    {
        // The block ends this fixture before the next one opens the same dataDir, which acts out
        // two runs of the game sharing one cache.
        ServiceFixture f({.dataDir = dir.path, .remoteFile = remote});
        RemoteConfig& rc = f.hub.remoteConfig();
        EXPECT_EQ(rc.origin(), ConfigOrigin::Default);
        EXPECT_EQ(rc.getInt("Ads_Loading_Time_New", 0), 0);  // nothing fetched yet: the reader's default
        EXPECT_EQ(fetchOnce(f), ConfigOrigin::Remote);
        EXPECT_EQ(rc.origin(), ConfigOrigin::Remote);
        EXPECT_TRUE(rc.getBool("ACPanel", false));
        EXPECT_EQ(rc.getInt("Ads_Loading_Time_New", 0), 4);
        // The log line shows the configuration with its secret masked.
        const std::string shown = rc.toJson({"SolarKey"});
        // Only the secret's value must be gone; the other entries still appear.
        EXPECT_EQ(shown.find("feedface00112233"), std::string::npos);
        EXPECT_NE(shown.find("ACPanel"), std::string::npos);
    }
    // With the file gone, the fetches of the two runs below fail.
    std::filesystem::remove(remote);
    {
        LogCapture log;
        ServiceFixture f({.dataDir = dir.path, .remoteFile = remote});
        RemoteConfig& rc = f.hub.remoteConfig();
        // The cache of the earlier run answers before any fetch.
        EXPECT_EQ(rc.getInt("Ads_Loading_Time_New", 0), 4);
        EXPECT_EQ(fetchOnce(f), ConfigOrigin::Cached);
        EXPECT_TRUE(rc.getBool("ACPanel", false));
        // Falling back to the cache is still a failed fetch, and it is logged once.
        EXPECT_EQ(log.warnings(), 1);
    }
    {
        // A new directory holds no cache, so the same failure ends at the defaults.
        TempDir fresh;
        ServiceFixture f({.dataDir = fresh.path, .remoteFile = remote});
        EXPECT_EQ(fetchOnce(f), ConfigOrigin::Default);
        EXPECT_FALSE(f.hub.remoteConfig().getBool("ACPanel", false));
    }
}

TEST(RemoteConfig, AMalformedFileIsAFailedFetchWithOneWarning) {
    TempDir dir;
    const auto remote = dir.path / "remote.json";
    // Ends after a comma with no closing brace, so it cannot be parsed.
    write(remote, R"({"ACPanel": true,)");
    LogCapture log;
    ServiceFixture f({.dataDir = dir.path, .remoteFile = remote});
    EXPECT_EQ(fetchOnce(f), ConfigOrigin::Default);
    EXPECT_EQ(fetchOnce(f), ConfigOrigin::Default);
    // Two failed fetches in a row on the same file give one warning, not two.
    EXPECT_EQ(log.warnings(), 1);
    EXPECT_FALSE(f.hub.remoteConfig().getBool("ACPanel", false));

    write(remote, R"({"ACPanel": true})");
    EXPECT_EQ(fetchOnce(f), ConfigOrigin::Remote);
    write(remote, R"([1, 2])");  // valid JSON, but not a table of values
    // The values of the good fetch before it survive the bad file, which is why ACPanel still
    // reads true below.
    EXPECT_EQ(fetchOnce(f), ConfigOrigin::Cached);
    // The count goes from 1 to 2: a different failure, coming after a success, is reported again.
    EXPECT_EQ(log.warnings(), 2);
    EXPECT_TRUE(f.hub.remoteConfig().getBool("ACPanel", false));
}

TEST(RemoteConfig, AValueOfTheWrongTypeGivesTheReadersDefault) {
    TempDir dir;
    const auto remote = dir.path / "remote.json";
    write(remote, R"({"flag": true, "count": 7, "big": 9000000000, "ratio": 0.5, "text": "hi", "null": null})");
    ServiceFixture f({.remoteFile = remote});
    fetchOnce(f);
    const RemoteConfig& rc = f.hub.remoteConfig();
    EXPECT_TRUE(rc.getBool("flag", false));
    EXPECT_FALSE(rc.getBool("count", false));
    EXPECT_FALSE(rc.getBool("text", false));
    EXPECT_EQ(rc.getInt("count", -1), 7);
    // Types are not converted into each other: a bool is not read as 1, and the ratio of 0.5 is
    // not cut to 0.
    EXPECT_EQ(rc.getInt("flag", -1), -1);
    EXPECT_EQ(rc.getInt("ratio", -1), -1);
    EXPECT_EQ(rc.getInt("big", -1), -1);  // does not fit
    EXPECT_EQ(rc.getInt("text", -1), -1);
    EXPECT_FLOAT_EQ(rc.getFloat("ratio", -1), 0.5f);
    // The one widening allowed here: a whole number can be read as a float, so 7 gives 7.0.
    EXPECT_FLOAT_EQ(rc.getFloat("count", -1), 7);
    EXPECT_FLOAT_EQ(rc.getFloat("text", -1), -1);
    EXPECT_EQ(rc.getString("text", "d"), "hi");
    EXPECT_EQ(rc.getString("count", "d"), "d");
    // A null is treated like an absent key.
    EXPECT_EQ(rc.getString("null", "d"), "d");
    EXPECT_EQ(rc.getString("absent", "d"), "d");
}

TEST(RemoteConfig, ServicesStartAndSignInOnALaterFrame) {
    ServiceFixture f;
    RemoteConfig& rc = f.hub.remoteConfig();
    Task init = rc.initializeServices();
    // Requested without waiting for the start of the services; one frame answers both.
    Task signIn = rc.signInAnonymously();
    EXPECT_FALSE(init.done());
    EXPECT_FALSE(rc.isSignedIn());
    f.frames(1);
    EXPECT_TRUE(init.done() && !init.failed());
    EXPECT_TRUE(signIn.done());
    EXPECT_TRUE(rc.isSignedIn());
}

TEST(RemoteConfig, TheShippedFileTurnsOnTheOnboardingAndTheDailyReward) {
    // The shipped file is looked up beside the project's ad configuration, so the two have to stay
    // in the same directory.
    ServiceFixture f({.remoteFile = std::filesystem::path(AdConfig::projectFile()).parent_path() / "remote.json"});
    EXPECT_EQ(fetchOnce(f), ConfigOrigin::Remote);
    const RemoteConfig& rc = f.hub.remoteConfig();
    EXPECT_TRUE(rc.getBool("ACPanel", false));
    // The default passed is the opposite of the expected value, here and in the other bool checks,
    // so a missing key cannot pass for a correct one.
    EXPECT_FALSE(rc.getBool("RoyalPass", true));  // else the menu leaves the country panel alone
    EXPECT_TRUE(rc.getBool("Reward_Unlock_Everything", false));
    EXPECT_GT(rc.getInt("Ads_Loading_Time_New", 0), 0);
    EXPECT_TRUE(rc.getBool("InternetChecker", false));
    EXPECT_EQ(rc.getInt("targetRam", 0), 2500);
}
