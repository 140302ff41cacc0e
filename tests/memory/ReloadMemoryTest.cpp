// The game scene loaded again and again in one process, as restarts and trips through the menu load it: after the
// first few loads have filled what is filled once, neither the memory the process holds nor the heap in use grows by
// 5 % over two hundred loads. A cache that grows with each load, or a listener that outlives its scene, shows here.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "Content/Game.h"
#include "Engine/core/App.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/World.h"
#include "Engine/ui/UISystem.h"
#include "Settings/Keys.h"

namespace {

struct Memory {
    double residentMB = 0, peakMB = 0, heapMB = 0;
};

Memory measure() {
    Memory m;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) m.residentMB = std::stod(line.substr(6)) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) m.peakMB = std::stod(line.substr(6)) / 1024;
    }
    const struct mallinfo2 heap = mallinfo2();
    m.heapMB = double(heap.uordblks + heap.hblkhd) / (1 << 20);
    return m;
}

}  // namespace

TEST(ReloadMemory, TwoHundredLoadsOfTheGameSceneGrowMemoryByLessThanFivePercent) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers keep freed memory back on purpose";
#endif
    constexpr int kLoads = 200, kSettled = 5;
    constexpr int kFramesEach = 60;  // a second of play after each load: traffic out, the missions' timers running
    eng::log::setConsoleLevel(eng::LogLevel::Error);
    eng::ScriptedApp app;
    game::Game game({}, app);
    game.settings().set(keys::Firsttime, 1);  // a later visit: no intro
    game.world().system<eng::UISystem>().setScreen({1280, 720});
    game.world().loadSceneNow("GamePlay");

    Memory settled, worst;
    size_t handlesSettled = 0, handlesWorst = 0;
    for (int load = 1; load <= kLoads; ++load) {
        game.world().loadScene("GamePlay");
        for (int f = 0; f < kFramesEach; ++f) game.frame(1.0f / 60);
        ASSERT_EQ(game.world().sceneName(), "GamePlay");
        ASSERT_EQ(game.world().sceneLoads(), uint64_t(load + 1));
        malloc_trim(0);
        const Memory now = measure();
        const size_t handles = eng::detail::HandleTable::live();
        if (load == kSettled) {
            settled = worst = now;
            handlesSettled = handlesWorst = handles;
        } else if (load > kSettled) {
            worst.residentMB = std::max(worst.residentMB, now.residentMB);
            worst.peakMB = std::max(worst.peakMB, now.peakMB);
            worst.heapMB = std::max(worst.heapMB, now.heapMB);
            handlesWorst = std::max(handlesWorst, handles);
        }
    }
    std::printf("after %d loads: resident %.1f MB, peak %.1f MB, heap %.1f MB, %zu live objects and components\n",
                kSettled, settled.residentMB, settled.peakMB, settled.heapMB, handlesSettled);
    std::printf("most over %d loads: resident %.1f MB, peak %.1f MB, heap %.1f MB, %zu live objects and components\n",
                kLoads, worst.residentMB, worst.peakMB, worst.heapMB, handlesWorst);
    EXPECT_LT(worst.residentMB, settled.residentMB * 1.05);
    EXPECT_LT(worst.peakMB, settled.peakMB * 1.05);
    EXPECT_LT(worst.heapMB, settled.heapMB * 1.05);
    EXPECT_LT(handlesWorst, handlesSettled + handlesSettled / 20);
    game.shutdown();
}
