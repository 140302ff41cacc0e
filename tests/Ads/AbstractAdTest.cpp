/*
 * Tests what the ad units share through AbstractAd: reading identifiers from a file, the set-up
 * check, naming, and debug logging. Each fixture test gets a fresh world with one PlainUnit, and
 * writeIds() both writes the test's file and points the unit at it. LogCapture lets a test check
 * the messages as well as the state. The last test needs no unit and covers the enum names alone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Ads/units/AbstractAd.h"
#include "Engine/scene/WorldFixture.h"
#include "LogCapture.h"

namespace {

// The smallest concrete unit: the ad operations do nothing, so only the base class's behaviour is
// under test. nameAs() opens applyIdentity() to the tests with a free choice of arguments.
class PlainUnit : public AbstractAd {
public:
    void InitializeAd() override {}
    void LoadAd() override {}
    void ShowAd() override {}
    void UpdateScript() override { applyIdentity(MediationNetwork::AppLovinMax, AdType::Interstitial, AdPriority::Hi); }
    void nameAs(MediationNetwork n, AdType t, AdPriority p) { applyIdentity(n, t, p); }
};

struct Unit : ::testing::Test, WorldFixture {
    // The WorldFixture base is built before this member, so the world already exists when the unit
    // is created in it.
    PlainUnit& unit = world.create("Unit").add<PlainUnit>();
    // A file of its own for every test, since the tests run side by side.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("ad-ids-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    // Removing a file that was not written is no error, so tests that skip writeIds() can share
    // this clean-up.
    ~Unit() override { std::filesystem::remove(file); }
    void writeIds(const std::string& text) {
        std::ofstream(file) << text;
        unit.idsPath = file.string();
    }
};

const std::string kNetworkA = "the-ca-app-pub-unit-read-by-the-tests1";  // 38 characters, with the mark

}  // namespace

TEST_F(Unit, TheIdentifierFileGivesTheTrimmedLinesOfEitherNetworksShapeInFileOrder) {
    ASSERT_EQ(kNetworkA.size(), 38u);
    // Three of these lines qualify. The rejected ones each miss by one thing: a length of 37 or 39
    // beside the accepted 38, or the right length without the mark.
    writeIds(
        "abcdefghijklmnop\r\n"  // 16: network B
        "  " +
        kNetworkA +
        "\t\n"                                       // network A, with spaces
        "the-ca-app-pub-unit-read-by-the-tests\n"    // 37
        "the-ca-app-pub-unit-read-by-the-tests12\n"  // 39
        "the-xx-xxx-xxx-unit-read-by-the-tests1\n"   // 38 without the mark
        "\n"
        "short\n"
        "0123456789ABCDEF");
    LogCapture log;
    // An entry from before the read, which must be gone afterwards: AssignIds() replaces the list
    // and does not append to it.
    unit.adIds = {"old"};
    unit.AssignIds();
    // The last line has no line end and is kept all the same.
    EXPECT_EQ(unit.adIds, (std::vector<std::string>{"abcdefghijklmnop", kNetworkA, "0123456789ABCDEF"}));
    EXPECT_TRUE(log.has("Banner ID Added To List : abcdefghijklmnop"));
    // The message keeps the spaces and the tab, so it shows the line as read, while the list holds
    // the trimmed text.
    EXPECT_TRUE(log.has("Banner ID Added To List :   " + kNetworkA + "\t"));
}

TEST_F(Unit, TheSetUpCheckReadsTheFileOnlyForAnEnabledUnitWithAnEmptyList) {
    writeIds("abcdefghijklmnop\n");
    unit.adIds = {"kept"};
    unit.OnValidate();
    EXPECT_EQ(unit.adIds, std::vector<std::string>{"kept"});

    // Now the list is empty, which leaves the disabled flag as the only reason not to read the
    // file.
    unit.adIds.clear();
    unit.enableThisAd = false;
    unit.OnValidate();
    EXPECT_TRUE(unit.adIds.empty());

    unit.enableThisAd = true;
    unit.OnValidate();
    EXPECT_EQ(unit.adIds, std::vector<std::string>{"abcdefghijklmnop"});
}

TEST_F(Unit, AnUnreadableFileLeavesTheListEmpty) {
    unit.idsPath = "/nonexistent/ids.txt";
    unit.adIds = {"old"};
    LogCapture log;
    unit.AssignIds();
    EXPECT_TRUE(unit.adIds.empty());
    // One message in total: the failed read is reported once, with no line per identifier.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Unit, NamingGivesTheFixedIdentityAndTheObjectsName) {
    unit.UpdateScript();
    EXPECT_EQ(unit.object().name, "AppLovinMax_Interstitial_Hi");
    EXPECT_EQ(unit.withNames("{0} {1} {2} ID's List Is Empty"), "AppLovinMax Interstitial Hi ID's List Is Empty");

    // A priority of None adds no part to the name, not even an underscore.
    unit.nameAs(MediationNetwork::Admob, AdType::MREC, AdPriority::None);
    EXPECT_EQ(unit.object().name, "Admob_MREC");

    // A disabled unit ignores naming altogether: both the object's name and the stored type stay
    // as the previous call left them.
    unit.enableThisAd = false;
    unit.nameAs(MediationNetwork::Admob, AdType::Splash, AdPriority::Lo);
    EXPECT_EQ(unit.object().name, "Admob_MREC");
    EXPECT_EQ(unit.adType, AdType::MREC);
}

TEST_F(Unit, RoutineLinesPrintOnlyWithDebugOn) {
    LogCapture log;
    unit.Log("quiet");
    unit.debugAd = true;
    unit.Log("loud");
    EXPECT_FALSE(log.has("quiet"));
    EXPECT_TRUE(log.has("loud"));
}

TEST(AdNames, EveryMemberHasItsName) {
    EXPECT_EQ(nameOf(AdType::RewardedVideo), "RewardedVideo");
    EXPECT_EQ(nameOf(AdType::Other), "Other");
    EXPECT_EQ(nameOf(AdType::MREC), "MREC");
    EXPECT_EQ(nameOf(MediationNetwork::Admob), "Admob");
    EXPECT_EQ(nameOf(AdPriority::None), "None");
    EXPECT_EQ(nameOf(BannerFunctionToExecute::Destroy), "Destroy");
    // A value outside the named members comes back as its number.
    EXPECT_EQ(nameOf(AdType(12)), "12");
}
