/*
 * Reads an icon list into a map: loadIconCodepoints() takes in the whole file,
 * parseIconCodepoints() splits it at newlines, and parseLine() accepts or refuses each line. A
 * refused line, such as a comment or a brace, does not stop the rest.
 */
#include "Host/text/IconNames.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Also drops the comma of a style-sheet entry and the carriage return of a Windows line end.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == ','))
        s.remove_suffix(1);
    return s;
}

// One line: an optionally quoted name, an optional colon, then the hex code point.
bool parseLine(std::string_view line, std::string& name, char32_t& cp) {
    line = trimmed(line);
    bool quoted = !line.empty() && line.front() == '"';
    if (quoted) line.remove_prefix(1);
    size_t end = 0;
    while (end < line.size() && isNameChar(line[end])) ++end;
    if (end == 0) return false;
    name.assign(line.substr(0, end));
    line.remove_prefix(end);
    if (quoted) {
        if (line.empty() || line.front() != '"') return false;
        line.remove_prefix(1);
    }
    line = trimmed(line);
    if (!line.empty() && line.front() == ':') line = trimmed(line.substr(1));
    if (line.empty()) return false;
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value, 16);
    // The whole rest must be hex: "home e88a" gives 59530, but trailing text refuses the line.
    // Zero is refused because FontSet::icon() returns it for unknown names.
    if (ec != std::errc() || ptr != line.data() + line.size() || value == 0 || value > 0x10FFFF) return false;
    cp = char32_t(value);
    return true;
}

}  // namespace

IconMap parseIconCodepoints(std::string_view text) {
    IconMap icons;
    std::string name;
    char32_t cp = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        // When a name repeats, emplace keeps the first code point.
        if (parseLine(line, name, cp)) icons.emplace(name, cp);
    }
    return icons;
}

IconMap loadIconCodepoints(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream all;
    all << in.rdbuf();
    return parseIconCodepoints(all.str());
}

}  // namespace eng
