/*
 * Checks that Settings keeps values from one run to the next and recovers when its file is
 * damaged, missing or cannot be written. Each test works in its own folder, and a new
 * Settings(file) plays the part of the next run. A save passes through save.json.tmp and keeps the
 * previous file as save.json.bak, so the tests set up those files by hand to imitate crashes. A
 * log sink collects each message above Info for the tests that look at warnings.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/core/Settings.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

constexpr IntKey Coins{"Coins"};
constexpr StringKey Name{"Name"};

class SavedData : public ::testing::Test {
protected:
    fs::path dir;
    fs::path file;
    std::vector<std::string> warnings;
    int sink = 0;

    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("be-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "save.json";
        sink = log::addSink([this](LogLevel l, std::string_view s) {
            if (l != LogLevel::Info) warnings.emplace_back(s);
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        log::removeSink(sink);
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    static std::string read(const fs::path& p) {
        // A file that does not exist reads as an empty string, which the polling in the last test
        // relies on.
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::trunc) << text; }
    // Acts as one whole run. Calling it twice leaves the second value in the file and the first in
    // the backup.
    void saveGood(int coins) {
        Settings s(file);
        s.set(Coins, coins);
        s.save();
    }
};

}  // namespace

TEST_F(SavedData, ValuesSurviveARunAndTheFileIsReadableAndPrivate) {
    {
        // The block ends this object before the next one opens the file, as two separate runs
        // would.
        Settings s(file);
        s.set(Coins, 50);
        s.set(Name, "Ada");
        s.save();
    }
    Settings again(file);
    EXPECT_EQ(again.get(Coins), 50);
    EXPECT_EQ(again.get(Name), "Ada");
    EXPECT_NE(read(file).find("\"Coins\": 50"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask 077 covers the permission bits of group and others, so nobody but the owner has
    // access.
    EXPECT_EQ(st.st_mode & 077, 0u);
}

TEST_F(SavedData, AKeyOfTheWrongTypeReadsAsAbsent) {
    // This is valid JSON, so the file is not treated as damaged; only the mismatched keys fall
    // back to their defaults.
    write(file, R"({"Coins": "many", "Name": 3, "Other": [1]})");
    Settings s(file);
    EXPECT_EQ(s.get(Coins), 0);
    EXPECT_FALSE(s.has(Coins));
    EXPECT_EQ(s.get(Name), "");
}

TEST_F(SavedData, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    // Nothing at all, an object cut short, text that is not JSON, and valid JSON that is not an
    // object.
    for (std::string damage : {"", "{\"Coins\": 7", "garbage\x01\x02", "[1, 2, 3]"}) {
        SCOPED_TRACE(damage);
        saveGood(10);
        saveGood(20);  // the first good file becomes the backup
        write(file, damage);
        warnings.clear();
        Settings s(file);
        // 10 can only come from the backup, since the file held 20 before it was damaged.
        EXPECT_EQ(s.get(Coins), 10);
        EXPECT_EQ(warnings.size(), 1u);
        int aside = 0;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) {
                ++aside;
                EXPECT_EQ(read(e.path()), damage);  // never overwritten
                fs::remove(e.path());
            }
        EXPECT_EQ(aside, 1);
        // Without these removals the next round's first save would find this round's files and the
        // backup would no longer be the one it expects.
        fs::remove(file);
        fs::remove(dir / "save.json.bak");
    }
}

TEST_F(SavedData, AFailedWriteLeavesTheOldFileWholeAndIsTriedAgain) {
    saveGood(5);
    // A folder where the file beside should go makes every write fail, for root too (like a full disk).
    fs::create_directory(dir / "save.json.tmp");
    {
        Settings s(file);
        s.set(Coins, 6);
        s.save();
        EXPECT_FALSE(warnings.empty());
        // A second object reads the disk while the first still holds 6 in memory, so it shows what
        // was really stored.
        EXPECT_EQ(Settings(file).get(Coins), 5);
        fs::remove(dir / "save.json.tmp");
        s.tick(10);  // notices the failure
        s.tick(11);  // and writes again
        // The write may finish after tick() returns, so this waits up to 100 * 10 ms, about a
        // second, for it.
        for (int i = 0; i < 100 && Settings(file).get(Coins) != 6; ++i) ::usleep(10000);
    }
    EXPECT_EQ(Settings(file).get(Coins), 6);
}

TEST_F(SavedData, ALeftOverHalfWrittenFileBesideIsIgnored) {
    saveGood(5);
    write(dir / "save.json.tmp", "{\"Coins\": 9");  // a kill during a write
    Settings s(file);
    // The values differ on purpose: 9 here would mean the half-written file had been read.
    EXPECT_EQ(s.get(Coins), 5);
}

TEST_F(SavedData, AKillBetweenTheTwoRenamesFindsTheOldState) {
    saveGood(5);
    saveGood(6);
    fs::remove(file);  // the moment after the backup was made and before the new file was put in place
    // With the main file gone, the value comes from the backup, which the second save made from
    // the first.
    EXPECT_EQ(Settings(file).get(Coins), 5);
}

TEST_F(SavedData, ChangesReachTheDiskWithinASecondWithoutAnExplicitSave) {
    Settings s(file);
    s.tick(0);
    s.set(Coins, 42);
    s.tick(0.1);
    s.tick(0.7);
    for (int i = 0; i < 100 && read(file).find("42") == std::string::npos; ++i) ::usleep(10000);
    // The object is still alive here, so the value was written because of the ticks and not on
    // destruction.
    EXPECT_NE(read(file).find("42"), std::string::npos);
}
