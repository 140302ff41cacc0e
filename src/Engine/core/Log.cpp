/*
 * Sends each log line to stderr and to the registered sinks, all held in one shared state built on
 * first use. The console level filters stderr alone; sinks get lines of every level.
 */
#include "Engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace eng::log {

namespace {
struct Sinks {
    std::vector<std::pair<int, LogSink>> list;
    int next = 1;
    LogLevel consoleLevel = LogLevel::Info;
};
Sinks& sinks() {
    static Sinks s;
    return s;
}
// Indexed by LogLevel, so the order must match the enum.
constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
}  // namespace

void write(LogLevel level, std::string_view line) {
    auto& s = sinks();
    if (level >= s.consoleLevel)
        std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], int(line.size()), line.data());
    // A sink may add or remove sinks; walk a copy.
    auto copy = s.list;
    // A sink removed during this walk still gets the current line.
    for (auto& [id, sink] : copy) sink(level, line);
}

int addSink(LogSink sink) {
    auto& s = sinks();
    s.list.emplace_back(s.next, std::move(sink));
    return s.next++;
}

void removeSink(int id) {
    std::erase_if(sinks().list, [id](auto& p) { return p.first == id; });
}
void setConsoleLevel(LogLevel level) { sinks().consoleLevel = level; }

}  // namespace eng::log
