// The saved data under kills. The real game runs on a data folder and, every frame, stamps three keys with the time;
// it is killed without warning at random moments, in the menu, while the game scene is built and while it runs, many of
// them while a write is under way, and started again on what it left. Each start must read a whole state: the file
// parses, the three stamps agree, the stamp is one the killed run really set (or the one it found), and no change older
// than a second before the kill is missing.
//
//   killsave KILLS [SEED]      the test: that many kills, one after another, on a fresh folder
//   killsave play DIR          one run of the game: prints what it read, then a line per frame, until killed
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Content/Game.h"
#include "Engine/core/Log.h"
#include "Host/DesktopApp.h"

namespace fs = std::filesystem;

namespace {

constexpr eng::IntKey kStamp{"Stamp"};
constexpr eng::StringKey kStampText{"StampText"};
constexpr eng::IntKey kStampLast{"StampLast"};
constexpr int kMaxAgeMs = 1000;

// Milliseconds on the machine's steady clock, which every process shares.
int nowMs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return int(int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000);
}

void say(const std::string& line) {
    std::string l = line + "\n";
    (void)!::write(1, l.data(), l.size());
}

// ---- one run of the game ----

int play(const fs::path& dir) {
    eng::log::setConsoleLevel(eng::LogLevel::Warning);
    eng::DesktopApp app(false);
    game::Game game({.dataDir = dir, .seed = 1}, app);
    eng::Settings& s = game.settings();
    say("read " + std::to_string(s.get(kStamp)) + " " + std::to_string(s.get(kStampLast)) + " [" + s.get(kStampText) +
        "]");
    game.begin();
    using Clock = std::chrono::steady_clock;
    const auto begun = Clock::now();
    auto last = begun;
    // Half a second in the menu, then the game scene: kills land during its build and while it runs as well.
    bool inCity = false;
    for (;;) {
        if (!inCity && Clock::now() - begun > std::chrono::milliseconds(500)) {
            inCity = true;
            game.world().loadScene("GamePlay");
        }
        const int stamp = nowMs();
        s.set(kStamp, stamp);
        s.set(kStampText, std::to_string(stamp));
        s.set(kStampLast, stamp);
        say("set " + std::to_string(stamp));
        auto now = Clock::now();
        game.frame(std::chrono::duration<float>(now - last).count());
        last = now;
        std::this_thread::sleep_until(now + std::chrono::milliseconds(16));
    }
}

// ---- the test ----

struct Child {
    pid_t pid = -1;
    int out = -1;
    std::string buffered;

    // The next whole line, or none when the child said nothing for `timeoutMs` or closed its output.
    std::optional<std::string> line(int timeoutMs) {
        const int until = nowMs() + timeoutMs;
        for (;;) {
            if (auto nl = buffered.find('\n'); nl != std::string::npos) {
                std::string l = buffered.substr(0, nl);
                buffered.erase(0, nl + 1);
                return l;
            }
            pollfd p{out, POLLIN, 0};
            if (::poll(&p, 1, std::max(0, until - nowMs())) <= 0) return std::nullopt;
            char buf[4096];
            ssize_t n = ::read(out, buf, sizeof buf);
            if (n <= 0) return std::nullopt;
            buffered.append(buf, size_t(n));
        }
    }
};

Child start(const std::string& self, const fs::path& dir) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) std::abort();
    Child c;
    c.pid = ::fork();
    if (c.pid == 0) {
        ::dup2(fds[1], 1);
        ::execl(self.c_str(), self.c_str(), "play", dir.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(fds[1]);
    c.out = fds[0];
    return c;
}

// Kills the child and returns the moment of the kill, with every stamp that it set before it.
int kill(Child& c, std::vector<int>& stamps) {
    const int at = nowMs();
    ::kill(c.pid, SIGKILL);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    while (auto l = c.line(1000))
        if (l->rfind("set ", 0) == 0) stamps.push_back(std::atoi(l->c_str() + 4));
    ::close(c.out);
    return at;
}

// Waits until the writer opens one of the saved files, or `timeoutMs`.
bool waitForWrite(int watch, int timeoutMs) {
    const int until = nowMs() + timeoutMs;
    char buf[4096];
    for (;;) {
        pollfd p{watch, POLLIN, 0};
        if (::poll(&p, 1, std::max(0, until - nowMs())) <= 0) return false;
        ssize_t n = ::read(watch, buf, sizeof buf);
        for (ssize_t off = 0; off < n;) {
            auto* e = reinterpret_cast<inotify_event*>(buf + off);
            if (e->len && std::string_view(e->name).starts_with("save.json")) return true;
            off += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
}

// The saved file as it lies: a JSON object of ints and strings, or why not.
std::string damageIn(const fs::path& dir) {
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            return "the store found a damaged file: " + e.path().filename().string();
    const fs::path file = dir / "save.json";
    if (!fs::exists(file)) return {};
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return "save.json does not parse";
    for (auto& [k, v] : j.items())
        if (!v.is_number_integer() && !v.is_string()) return "save.json holds a value of no key's type: " + k;
    return {};
}

struct Tally {
    int failures = 0, duringWrite = 0, worstAge = 0, ageSum = 0, ages = 0;
};

// One data folder, killed `kills` times one run after another.
Tally chain(const std::string& self, int kills, unsigned seed) {
    Tally t;
    char pattern[] = "/tmp/beat-eleven-killsave-XXXXXX";
    if (!::mkdtemp(pattern)) {
        t.failures = 1;
        return t;
    }
    const fs::path dir = pattern;
    std::mt19937 random(seed);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    int found = 0;            // the stamp that the killed run read at its start
    std::vector<int> stamps;  // the stamps it set
    int killedAt = 0;         // when it was killed
    auto failed = [&](int round, const std::string& what) {
        std::fprintf(stderr, "%s, kill %d: %s\n", dir.c_str(), round, what.c_str());
        ++t.failures;
    };

    for (int round = 0; round <= kills && t.failures < 5; ++round) {
        const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ::inotify_add_watch(watch, dir.c_str(), IN_CREATE | IN_OPEN);
        Child c = start(self, dir);
        auto read = c.line(30000);
        int stamp = 0, stampLast = 0;
        char text[64] = {};
        if (!read || std::sscanf(read->c_str(), "read %d %d [%63[0-9]]", &stamp, &stampLast, text) < 2) {
            failed(round, "the game did not start: " + read.value_or("(nothing)"));
            ::kill(c.pid, SIGKILL);
            ::waitpid(c.pid, nullptr, 0);
            break;
        }
        if (round > 0) {
            // A whole state: the three keys of one frame, and a stamp the killed run set, or the one it began with.
            const bool whole = stamp == stampLast && (stamp == 0 ? text[0] == 0 : std::to_string(stamp) == text);
            const bool known = stamp == found || std::find(stamps.begin(), stamps.end(), stamp) != stamps.end();
            if (!whole) failed(round, "a torn state: " + *read);
            if (!known) failed(round, "a stamp the killed run never set: " + *read);
            // Its age: since the first change after it that the disk does not hold.
            auto newer = std::upper_bound(stamps.begin(), stamps.end(), stamp);
            if (stamp == found) newer = stamps.begin();
            const int age = newer == stamps.end() ? 0 : std::max(0, killedAt - *newer);
            t.worstAge = std::max(t.worstAge, age);
            t.ageSum += age;
            ++t.ages;
            if (age > kMaxAgeMs) {
                // Whether the game itself stood still (a starved machine) tells a slow frame from a slow disk.
                int longest = 0;
                for (size_t i = 1; i < stamps.size(); ++i) longest = std::max(longest, stamps[i] - stamps[i - 1]);
                failed(round, "the state read is " + std::to_string(age) + " ms old; the run's longest frame took " +
                                  std::to_string(longest) + " ms");
            }
        }
        if (auto d = damageIn(dir); !d.empty()) failed(round, d);
        if (round == kills) {
            ::kill(c.pid, SIGKILL);
            ::waitpid(c.pid, nullptr, 0);
            ::close(c.out);
            ::close(watch);
            break;
        }
        found = stamp;
        stamps.clear();
        // One kill in ten falls during the start; the others once the game runs, half of them while a write is
        // under way.
        const int mode = uniform(0, 9);
        if (mode == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(uniform(0, 300)));
        } else {
            if (!c.line(30000)) failed(round, "the game stopped before its first frame");
            std::this_thread::sleep_for(std::chrono::milliseconds(uniform(0, 1500)));
            if (mode % 2 == 0) {
                char drain[4096];
                while (::read(watch, drain, sizeof drain) > 0) {
                }
                // A long frame (the game scene being built, slowly under the sanitizers) changes nothing and so
                // writes nothing: then the kill comes when the wait ends, and the state's age tells the rest.
                if (waitForWrite(watch, 3000)) {
                    ++t.duringWrite;
                    const int spin = nowMs() + uniform(0, 3);
                    while (nowMs() < spin) {
                    }
                }
            }
        }
        killedAt = kill(c, stamps);
        ::close(watch);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return t;
}

// The kills run in chains of fifty at the most, side by side, each on its own folder.
int test(const std::string& self, int kills, unsigned seed) {
    const int chains = (kills + 49) / 50;
    std::vector<Tally> tallies(size_t(chains), Tally{});
    std::vector<std::thread> running;
    for (int i = 0; i < chains; ++i)
        running.emplace_back([&, i] {
            tallies[size_t(i)] = chain(self, kills / chains + (i < kills % chains), seed * 101 + unsigned(i));
        });
    for (auto& r : running) r.join();
    Tally all;
    for (const Tally& t : tallies) {
        all.failures += t.failures;
        all.duringWrite += t.duringWrite;
        all.worstAge = std::max(all.worstAge, t.worstAge);
        all.ageSum += t.ageSum;
        all.ages += t.ages;
    }
    std::printf(
        "killsave: %d kills in %d chains, %d of them as a write began; state read on restart: worst %d ms old, %d ms "
        "on average; %d faults\n",
        kills, chains, all.duringWrite, all.worstAge, all.ages ? all.ageSum / all.ages : 0, all.failures);
    return all.failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "play") return play(argv[2]);
    if (argc < 2 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: killsave KILLS [SEED] | killsave play DIR\n");
        return 2;
    }
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 1;
    self[n] = 0;
    return test(self, std::atoi(argv[1]), argc > 2 ? unsigned(std::atoi(argv[2])) : 1u);
}
