// Collects the log lines written while it lives, for tests that check what the ad layer says.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Engine/core/Log.h"

struct LogCapture {
    std::vector<std::pair<eng::LogLevel, std::string>> lines;
    int sink;

    LogCapture() {
        sink =
            eng::log::addSink([this](eng::LogLevel l, std::string_view s) { lines.emplace_back(l, std::string(s)); });
    }
    ~LogCapture() { eng::log::removeSink(sink); }

    int count(std::string_view text) const {
        return int(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.second == text; }));
    }
    bool has(std::string_view text) const { return count(text) > 0; }
    int warnings() const {
        return int(
            std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.first == eng::LogLevel::Warning; }));
    }
    void clear() { lines.clear(); }
};
