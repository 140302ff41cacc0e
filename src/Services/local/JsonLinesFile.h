// A log of JSON lines in the data folder that never grows past its limit: when the next line would take it over
// half the limit, the file is moved aside to "<name>.1" (dropping the older one there) and a new one begins, so the
// two together stay within the limit.
#pragma once

#include <filesystem>
#include <string>

namespace services {

class JsonLinesFile {
public:
    // An empty path keeps nothing.
    JsonLinesFile(std::filesystem::path file, size_t limitBytes);

    // `line` is one JSON value with no line break.
    void append(const std::string& line);
    const std::filesystem::path& path() const { return file_; }
    std::filesystem::path olderPath() const;

private:
    std::filesystem::path file_;
    size_t limit_;
    size_t size_ = 0;
    bool warned_ = false;
};

}  // namespace services
