// The debug log: info, warning and error lines, kept for whoever listens (the console, a playtest).
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace log {

void write(LogLevel level, std::string_view line);

template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

// Sinks receive every line. Returns an id for removeSink.
int addSink(LogSink sink);
void removeSink(int id);
// The lowest level that reaches the console.
void setConsoleLevel(LogLevel level);

}  // namespace log
}  // namespace eng
