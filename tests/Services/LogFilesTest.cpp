/*
 * Checks what the local analytics and attribution services write to disk and report back, and what
 * the project's ad configuration holds. The tests that write point dataDir at a temporary
 * directory, send events, then read the files back and search them for literal JSON fragments. Log
 * output is captured where a test counts warnings or looks for a key that must not appear.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ServiceFixture.h"
#include "Services/local/LocalAnalytics.h"
#include "Services/local/LocalAttribution.h"

using namespace services;

namespace {

// A file that cannot be opened gives an empty string, so a search for expected text then fails
// like any other mismatch.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A missing file counts as 0 bytes, which lets the sizes of the current and the older file be
// added whether or not both exist.
size_t sizeOf(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec) ? size_t(std::filesystem::file_size(p, ec)) : 0;
}

}  // namespace

TEST(Analytics, TheFileStaysWithinItsLimitAndKeepsTheNewestEvents) {
    // Declared before the fixture, so it is destroyed after it: the directory object outlives the
    // services that write into it.
    TempDir dir;
    ServiceFixture f({.dataDir = dir.path, .fileLimitBytes = 4096});
    auto& a = static_cast<LocalAnalytics&>(f.hub.analytics());
    // The parameters alone take over 40 bytes an event, so 500 events come to more than 20,000
    // bytes, far beyond the limit of 4096, and old ones have to go.
    for (int i = 0; i < 500; ++i)
        a.logEvent("ad_impression", {{"ad_platform", std::string("AppLovin")}, {"value", 0.0025}, {"n", double(i)}});
    const auto file = a.file().path();
    // The limit covers the current file and the older one together, not each of them.
    EXPECT_LE(sizeOf(file) + sizeOf(a.file().olderPath()), 4096u);
    EXPECT_GT(sizeOf(a.file().olderPath()), 0u);
    const std::string text = slurp(file);
    // 499 is the last index of the loop, so this is the newest event. Numbers are passed as
    // doubles, hence the ".0" in the text.
    EXPECT_NE(text.find(R"("n":499.0)"), std::string::npos);
    EXPECT_NE(text.find(R"({"ad_platform":"AppLovin","value":0.0025)"), std::string::npos);  // in the order given
}

TEST(Analytics, CollectionOffDropsAndASeventhParameterIsDropped) {
    TempDir dir;
    LogCapture log;
    ServiceFixture f({.dataDir = dir.path});
    auto& a = static_cast<LocalAnalytics&>(f.hub.analytics());
    std::vector<Parameter> seven;
    for (int i = 0; i < 7; ++i) seven.push_back({"p" + std::to_string(i), double(i)});
    a.logEvent("Many", seven);
    ASSERT_EQ(a.events().size(), 1u);
    // The event is kept and cut to the limit, with a single warning, instead of being refused as a
    // whole.
    EXPECT_EQ(a.events().back().parameters.size(), Analytics::kMaxParameters);
    EXPECT_EQ(log.warnings(), 1);
    a.setCollectionEnabled(false);
    f.hub.analytics().logEvent("Main Menu Start");
    EXPECT_EQ(a.events().size(), 1u);
    EXPECT_EQ(slurp(a.file().path()).find("Main Menu Start"), std::string::npos);

    // Starts with a value other than the expected answer, so the first check below shows that the
    // callback has not run inside the call.
    DependencyStatus got = DependencyStatus::UnavailableOther;
    a.setDependencyStatus(DependencyStatus::Available);
    a.checkAndFixDependencies([&](DependencyStatus s) { got = s; });
    EXPECT_EQ(got, DependencyStatus::UnavailableOther);
    f.frames(1);
    EXPECT_EQ(got, DependencyStatus::Available);
}

TEST(Attribution, TheAppKeyIsNeverWrittenOrLoggedAndTheCallbacksComeLater) {
    TempDir dir;
    LogCapture log;
    ServiceFixture f({.dataDir = dir.path});
    const std::string key = "5e1ab0c7d2f94e68";
    auto& at = static_cast<LocalAttribution&>(f.hub.attribution());
    // -1 stands for "not called yet", because 0 is the code that a successful call reports.
    int initCode = -1, attributionCode = -1;
    AttributionConfig config;
    config.onInitCompleted = [&](int c) { initCode = c; };
    config.onAttribution = [&](int c, const std::map<std::string, std::string>&) { attributionCode = c; };
    at.preInitialize(key);
    at.initialize(key, config, {});
    at.trackAdImpression({"CityAds", "max", "b.inter.high-1", "cityads-b.inter.high-1", 2, 2.5, "USD", true});
    EXPECT_EQ(initCode, -1);
    f.frames(1);
    EXPECT_EQ(initCode, 0);
    EXPECT_EQ(attributionCode, 0);
    const std::string text = slurp(at.file().path());
    // These two finds show that the file was written and read, which gives the search for the key
    // below its meaning.
    EXPECT_NE(text.find(R"("ad_ecpm":2.5)"), std::string::npos);
    EXPECT_NE(text.find(R"("mediation_platform":"max")"), std::string::npos);
    EXPECT_EQ(text.find(key), std::string::npos);
    EXPECT_FALSE(log.mentions(key));

    // An empty key is passed on as it is, and the service refuses it.
    ServiceFixture g;
    int code = -1;
    AttributionConfig c2;
    c2.onInitCompleted = [&](int c) { code = c; };
    g.hub.attribution().initialize("", c2, {});
    g.frames(1);
    EXPECT_EQ(code, LocalAttribution::kInvalidKey);
}

TEST(AdConfig, TheProjectFileNamesEveryUnitWithInventedValues) {
    const AdConfig& c = AdConfig::project();
    ASSERT_FALSE(c.empty());
    // The names are lookup keys, so their spelling, "Admob_Intersitial" included, has to match the
    // configuration exactly.
    for (const char* unit :
         {"AdmobBanner", "AdMobMRec", "AdmobBigBannerLight", "AdMobAppOpenHi", "AdMobAppOpenLo", "Admob_Intersitial",
          "Admob_Rewarded", "MaxInterstitialHi", "MaxInterstitialLo", "MaxRewardedHi", "MaxRewardedLo", "MaxAppOpenHi",
          "MaxAppOpenLo", "MaxBanner", "MaxMRec"}) {
        SCOPED_TRACE(unit);
        EXPECT_FALSE(c.adUnits(unit).empty());
    }
    EXPECT_EQ(c.adUnits("Admob_Intersitial").size(), 2u);
    EXPECT_EQ(c.adUnits("Admob_Rewarded").size(), 2u);
    EXPECT_EQ(c.adUnits("AdmobBigBannerLight").size(), 1u);
    // An unknown unit gives an empty list, not an error.
    EXPECT_TRUE(c.adUnits("NoSuchUnit").empty());
    for (AdFormat f : {AdFormat::Banner, AdFormat::MRec, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        EXPECT_FALSE(c.testAdUnit(f).empty());
    EXPECT_EQ(c.setting("attributionKey").size(), 16u);
    EXPECT_TRUE(c.setting("privacyPolicyUrl").starts_with("https://www.example.com/"));
    EXPECT_TRUE(c.setting("storePageUrl").starts_with("https://www.example.org/"));
    EXPECT_TRUE(eng::App::isWebAddress(c.setting("privacyPolicyUrl")));
    EXPECT_EQ(c.setting("nothing"), "");
}
