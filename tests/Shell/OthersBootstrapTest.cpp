// The remote-settings bootstrap: seeds on the first run, the copy of every remote key on every completed fetch while
// it lives, and the service start with its origin lines. The attribution key never reaches the log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "Ads/analytics/SolarEngineSetup.h"
#include "OthersFakes.h"
#include "Services/AdConfig.h"
#include "Services/local/LocalRemoteConfig.h"
#include "Settings/Keys.h"
#include "Shell/Others/AdsInitialization.h"
#include "Shell/Others/RemoteConfigInitialize.h"

namespace {

// Taken from the project's ad configuration, so the expected seed follows the key the build
// carries.
const std::string kBuildKey = services::AdConfig::project().setting("attributionKey");

// Every copied remote key: its default in code, its seed, and a remote value that differs from the default.
struct Copied {
    std::string_view key;
    // The type held here decides the text compared with the store: asText turns false into "False"
    // and 0 into "0".
    std::variant<bool, int, std::string> fallback;
    std::optional<std::string_view> seed;  // none: the build's attribution key
    std::variant<bool, int, std::string> remote;
};
// RoyalPass and Reward_Unlock_Everything seed "True" over a default of false, and
// ShowAppopenAfterInter does the reverse. Only in these flag rows do seed and default differ, so
// they show which of the two was written last.
std::vector<Copied> copiedKeys() {
    std::vector<Copied> t{
        {"SolarKey", kBuildKey, std::nullopt, std::string("00ff00ff00ff00ff")},
        {"ShowAdsOnSplash", false, "False", true},
        {"powerByRemote", false, "False", true},
        {"RB_MaximizeView", false, "False", true},
        {"ShowBothBig", false, "False", true},
        {"AdVanish", false, "False", true},
        {"ACPanel", false, "False", true},
        {"RoyalPass", false, "True", true},
        {"Reward_Unlock_Everything", false, "True", true},
        {"ShownOpen", false, "False", true},
        {"AppOpenBehind", false, "False", true},
        {"ShowAppopenAfterInter", true, "False", false},
    };
    // Counting from 1 keeps each placement's remote value different from the default 0 and from
    // its neighbours, so a value copied under the wrong key is caught. The thirteenth placement
    // gets 13, which a later test expects for interPlacement_Others.
    int n = 1;
    for (eng::IntKey k : keys::InterPlacements) t.push_back({k.name, 0, "0", n++});
    return t;
}
// Read live by their readers, never copied.
constexpr std::array<std::string_view, 6> kLiveKeys{"InternetChecker",
                                                    "targetRam",
                                                    "Ads_Loading_Time_New",
                                                    "High_AppOpen_MultiAdUnit",
                                                    "High_Interstitial_MultiAdUnit",
                                                    "High_Rewarded_MultiAdUnit"};

// What the store holds under a key, as text: ints as digits, booleans as "True"/"False".
std::string stored(const eng::Settings& s, std::string_view key) {
    // Searches the raw values because a typed get answers 0 for an absent int key, which would
    // hide the difference between a missing key and a stored 0.
    auto it = s.all().find(key);
    if (it == s.all().end()) return "<absent>";
    if (auto i = std::get_if<int>(&it->second)) return std::to_string(*i);
    return std::get<std::string>(it->second);
}
// Gives the same form as stored(), so the two can be compared directly: true becomes "True" and 13
// becomes "13".
std::string asText(const std::variant<bool, int, std::string>& v) {
    if (auto b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    if (auto i = std::get_if<int>(&v)) return std::to_string(*i);
    return std::get<std::string>(v);
}

// The tests settle a fetch by calling remote->complete with an origin, so each one chooses which
// remote values are in place when the bootstrap copies them.
struct Bootstrap : RemoteWorld, ::testing::Test {
    // Seeding happens in here, so a test that imitates an earlier run must fill the settings
    // before calling it. The returned component lets a test switch its object off later.
    AdsInitialization& wake() {
        auto& b = world.create("Bootstrap").add<AdsInitialization>();
        frames(1);
        return b;
    }
};

TEST_F(Bootstrap, FirstRunSeedsEveryKeyAndFetches) {
    // Starts at 1 because an absent key would read as 0 too; only then does the 0 below prove a
    // reset.
    settings.set(keys::PrivacyDone, 1);
    wake();
    for (const Copied& c : copiedKeys())
        EXPECT_EQ(stored(settings, c.key), std::string(c.seed.value_or(kBuildKey))) << c.key;
    // These two are seeded but are not in the copied table, so they need their own check.
    EXPECT_EQ(stored(settings, "CountryPanel"), "0");
    EXPECT_EQ(stored(settings, "AvatarPanel"), "0");
    EXPECT_EQ(settings.get(keys::PrivacyDone), 0);
    for (std::string_view k : kLiveKeys) EXPECT_EQ(stored(settings, k), "<absent>") << k;
    EXPECT_EQ(remote->fetches.size(), 1u);
    EXPECT_TRUE(log.has("interPlacement_SkipCutScene : 0"));
}

TEST_F(Bootstrap, SeedsNeverOverwriteAnEarlierRunsCopy) {
    // The values differ from the seeds, such as "False" against "True" and 1 against 0, so an
    // overwrite would show.
    settings.set(keys::RoyalPass, "False");
    settings.set(keys::interPlacement_LevelWin, 1);
    settings.set(keys::SolarKey, "aaaaaaaaaaaaaaaa");
    settings.set(keys::CountryPanel, 1);
    wake();
    EXPECT_EQ(settings.get(keys::RoyalPass), "False");
    EXPECT_EQ(settings.get(keys::interPlacement_LevelWin), 1);
    EXPECT_EQ(settings.get(keys::SolarKey), "aaaaaaaaaaaaaaaa");
    EXPECT_EQ(settings.get(keys::CountryPanel), 1);
    // A key that is already present gets no seed line in the log either.
    EXPECT_FALSE(log.has("interPlacement_LevelWin : 0"));
}

TEST_F(Bootstrap, CompletedFetchWithNothingFreshCopiesTheDefaultsOverTheSeeds) {
    wake();
    // No remote values were set, so every getter falls back to the default that the bootstrap
    // passes. The copy runs for this origin too, which turns RoyalPass from "True" into "False".
    remote->complete(services::ConfigOrigin::Default);
    for (const Copied& c : copiedKeys()) EXPECT_EQ(stored(settings, c.key), asText(c.fallback)) << c.key;
    EXPECT_EQ(settings.get(keys::RoyalPass), "False") << "the seed was True";
    EXPECT_EQ(settings.get(keys::ShowAppopenAfterInter), "True") << "the seed was False";
    for (std::string_view k : kLiveKeys) EXPECT_EQ(stored(settings, k), "<absent>") << k;
    EXPECT_TRUE(log.has("Hogaya"));
    EXPECT_TRUE(log.has("ShowBothBig : False"));
    EXPECT_TRUE(log.has("AdVanish : False"));
    EXPECT_TRUE(log.has("ShowAppopenAfterInter : True"));
}

TEST_F(Bootstrap, EveryCompletedFetchWhileAliveCopiesTheRemoteValues) {
    auto& b = wake();
    remote->complete(services::ConfigOrigin::Default);
    for (const Copied& c : copiedKeys()) remote->values[std::string(c.key)] = c.remote;
    // A live key gets a remote value here, so its absence from the store below shows that it is
    // left out on purpose and not for want of a value.
    remote->values["targetRam"] = 1000;
    remote->fetch({}, {});  // another asker's fetch is copied too
    remote->complete(services::ConfigOrigin::Remote);
    for (const Copied& c : copiedKeys()) EXPECT_EQ(stored(settings, c.key), asText(c.remote)) << c.key;
    EXPECT_EQ(stored(settings, "targetRam"), "<absent>");
    EXPECT_FALSE(log.mentions("00ff00ff00ff00ff")) << "the key is stored, never logged";

    // Switched off, it asks for one last fetch and copies no more.
    const size_t asked = remote->fetches.size();
    b.object().setActive(false);
    EXPECT_EQ(remote->fetches.size(), asked + 1);
    // These differ from what was copied before, so a copy made after the switch-off would leave
    // "False" and 0. Completing twice covers both the last fetch and any completion after it.
    remote->values["RoyalPass"] = false;
    remote->values["interPlacement_Others"] = 0;
    remote->complete(services::ConfigOrigin::Remote);
    remote->complete(services::ConfigOrigin::Remote);
    EXPECT_EQ(settings.get(keys::RoyalPass), "True");
    EXPECT_EQ(settings.get(keys::interPlacement_Others), 13);
}

TEST_F(Bootstrap, ServiceStartSignsInOnlineAndLogsEachOrigin) {
    wake();
    world.create("Start").add<RemoteConfigInitialize>();
    frames(1);
    EXPECT_EQ(remote->initCalls, 1);
    // The start goes step by step: initialisation, then sign-in, then its fetch. Each step waits
    // for the one before to succeed, and the frames in between let the start notice that.
    remote->init.succeed();
    frames(1);
    EXPECT_EQ(remote->signInCalls, 1);
    EXPECT_EQ(remote->fetches.size(), 1u) << "only the bootstrap's own fetch so far";
    remote->signIn.succeed();
    frames(2);
    ASSERT_EQ(remote->fetches.size(), 2u);

    remote->values["SolarKey"] = std::string("00ff00ff00ff00ff");
    remote->values["RoyalPass"] = true;
    // Two fetches are open by now, the bootstrap's and the start's. A third is asked for before
    // the Remote completion, so that each origin has a fetch to end.
    remote->complete(services::ConfigOrigin::Default);
    remote->complete(services::ConfigOrigin::Cached);
    remote->fetch({}, {});
    remote->complete(services::ConfigOrigin::Remote);
    EXPECT_TRUE(log.has("No settings loaded this session and no local cache file exists; using default values."));
    EXPECT_TRUE(log.has("No settings loaded this session; using cached values from a previous session."));
    EXPECT_EQ(log.count("New settings loaded this session; update values accordingly."), 1);
    // The key's name may appear in the logged settings, but its value is masked. The mask touches
    // the log only: the store still receives the real value.
    EXPECT_TRUE(log.mentions("\"SolarKey\":\"****\""));
    EXPECT_FALSE(log.mentions("00ff00ff00ff00ff"));
    EXPECT_EQ(settings.get(keys::SolarKey), "00ff00ff00ff00ff");
}

TEST_F(Bootstrap, ServiceStartOfflineSkipsSignInAndAFailureEndsItQuietly) {
    // There is no bootstrap in this test, so the fetches counted are the start's own. Offline it
    // skips initialisation and still asks for one.
    app.setReachability(eng::Reachability::NotReachable);
    world.create("Start").add<RemoteConfigInitialize>();
    frames(1);
    EXPECT_EQ(remote->initCalls, 0);
    EXPECT_EQ(remote->fetches.size(), 1u);

    app.setReachability(eng::Reachability::CarrierData);
    remote->signedIn = true;
    // Set to fail before the second start is created. The fetch count must then stay at 1, since a
    // failed initialisation ends the start before it fetches.
    remote->init.fail("no service");
    const size_t lines = log.lines.size();
    world.create("Start").add<RemoteConfigInitialize>();
    frames(3);
    EXPECT_EQ(remote->signInCalls, 0);
    EXPECT_EQ(remote->fetches.size(), 1u);
    EXPECT_EQ(log.lines.size(), lines);
    // The failure must not escape from a hook as an error.
    EXPECT_EQ(world.hookErrors(), 0u);
}

// Over the local services and a remote file that holds the key: no log line shows it, nor the analytics and
// attribution files.
TEST(BootstrapLocal, TheAttributionKeyReachesNoLog) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("be-shell-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string secret = "9a64b691a39035de";
    std::ofstream(dir / "remote.json") << "{\"SolarKey\": \"" << secret << "\", \"RoyalPass\": true}";
    {
        WorldFixture f;
        OthersLog log;
        // The first path is the data folder and the second the remote file. Keeping the data in a
        // subfolder leaves remote.json, which must contain the key, out of the scan below.
        services::hub(f.world).useLocal({dir / "data", dir / "remote.json"});
        f.world.create("Bootstrap").add<AdsInitialization>();
        f.world.create("Start").add<RemoteConfigInitialize>();
        // Gives the fetch time to finish and the copy to reach the store before SolarEngineSetup
        // is created.
        f.seconds(1);
        f.world.create("SolarEngineSetup").add<SolarEngineSetup>();
        f.seconds(1);
        // The key has to have arrived first; otherwise finding it in no log would prove nothing.
        EXPECT_EQ(f.settings.get(keys::SolarKey), secret);
        EXPECT_EQ(f.settings.get(keys::RoyalPass), "True");
        EXPECT_TRUE(log.has("New settings loaded this session; update values accordingly."));
        EXPECT_FALSE(log.mentions(secret));
        int files = 0;
        for (auto& entry : std::filesystem::directory_iterator(dir / "data")) {
            // Only the .jsonl files are searched, because the cache of remote values in this
            // folder is a .json file and may hold the key.
            if (entry.path().extension() != ".jsonl") continue;
            ++files;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(text.find(secret), std::string::npos) << entry.path();
        }
        // Without this the loop would pass on a folder with no such files.
        EXPECT_GE(files, 1);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
