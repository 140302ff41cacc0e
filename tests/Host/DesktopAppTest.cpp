#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Host/DesktopApp.h"
#include "Host/FramePacer.h"
#include "Host/Network.h"

namespace fs = std::filesystem;

namespace {

// A PATH whose only xdg-open writes each argument it gets on a line of `args`.
struct FakeOpener : testing::Test {
    fs::path dir = fs::temp_directory_path() / ("be-opener-" + std::to_string(::getpid()));
    fs::path args = dir / "args";
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override {
        fs::create_directories(dir);
        std::ofstream(dir / "xdg-open") << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << args.string()
                                        << ".tmp\"\nmv \"" << args.string() << ".tmp\" \"" << args.string() << "\"\n";
        fs::permissions(dir / "xdg-open", fs::perms::owner_all);
        ::setenv("PATH", (dir.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }
    // The opener is detached, so its output comes a moment later.
    std::string waitForArgs() {
        for (int i = 0; i < 200 && !fs::exists(args); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(args);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(FakeOpener, AWebAddressReachesTheOpenerWordForWord) {
    eng::DesktopApp app;
    // Shell syntax that isWebAddress lets through must arrive untouched, never run.
    const std::string url = "https://example.org/a?b=1&c=$(touch${IFS}pwned);d|e";
    ASSERT_TRUE(app.openUrl(url));
    EXPECT_EQ(waitForArgs(), url + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(FakeOpener, AnythingElseIsRefusedWithoutStartingTheOpener) {
    eng::DesktopApp app;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "https://", "http://-x",
                            "https://a.b/\"; rm -rf ~", "https://a.b/`id`", "ftp://a.b", "--help"})
        EXPECT_FALSE(app.openUrl(url)) << url;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(args));
}

TEST_F(FakeOpener, AMissingOpenerIsAFailure) {
    ::setenv("PATH", dir.string().c_str(), 1);
    fs::remove(dir / "xdg-open");
    eng::DesktopApp app;
    EXPECT_FALSE(app.openUrl("https://example.org/"));
}

TEST(Network, ALiveInterfaceWithAnAddressIsALocalNetwork) {
    using eng::NetworkInterface;
    using eng::Reachability;
    const NetworkInterface loopback{true, true, true}, down{false, false, true}, bare{true, false, false},
        wifi{true, false, true};
    struct Case {
        std::vector<NetworkInterface> interfaces;
        Reachability expected;
    };
    const Case cases[] = {
        {{}, Reachability::NotReachable},
        {{loopback}, Reachability::NotReachable},
        {{loopback, down, bare}, Reachability::NotReachable},
        {{loopback, down, bare, wifi}, Reachability::LocalNetwork},
        {{wifi}, Reachability::LocalNetwork},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::classifyNetwork(c.interfaces), c.expected) << c.interfaces.size();
}

TEST(DesktopAppDevice, OnlineUnlessAskedToCheckAndDescribesTheMachine) {
    eng::DesktopApp app;
    EXPECT_EQ(app.reachability(), eng::Reachability::LocalNetwork);
    app.setReachability(eng::Reachability::NotReachable);
    EXPECT_EQ(app.reachability(), eng::Reachability::NotReachable);
    eng::DesktopApp checking(true);
    EXPECT_EQ(checking.reachability(), eng::probeNetwork());

    EXPECT_EQ(app.systemMemoryMB(), eng::installedMemoryMB());
    EXPECT_GT(app.systemMemoryMB(), 64);
    auto wall = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    EXPECT_NEAR(double(app.now()), double(wall.count()), 2.0);
}

TEST(FramePacer, KeepsTheScheduleAndRestartsItWhenFarBehind) {
    using C = eng::FramePacer::Clock;
    const C::time_point t0{};
    const auto period = std::chrono::milliseconds(16);
    // On time or a little late: the next frame is one period after the last due time, so small delays even out.
    EXPECT_EQ(eng::FramePacer::nextDue(t0, t0 + std::chrono::milliseconds(3), period), t0 + period);
    EXPECT_EQ(eng::FramePacer::nextDue(t0, t0 + std::chrono::milliseconds(30), period), t0 + period);
    // More than a period behind the next due time: start afresh from now instead of rushing frames.
    EXPECT_EQ(eng::FramePacer::nextDue(t0, t0 + std::chrono::milliseconds(50), period),
              t0 + std::chrono::milliseconds(50));
}

TEST(FramePacer, HoldsFramesToTheTargetRate) {
    eng::FramePacer pacer;
    pacer.next(100);
    auto start = eng::FramePacer::Clock::now();
    double total = 0;
    for (int i = 0; i < 5; ++i) total += pacer.next(100);
    double elapsed = std::chrono::duration<double>(eng::FramePacer::Clock::now() - start).count();
    // Five periods, less the one the schedule may make up when the first wait overslept.
    EXPECT_GE(elapsed, 0.039);
    EXPECT_NEAR(total, elapsed, 0.03);  // loose: a busy machine oversleeps
}
