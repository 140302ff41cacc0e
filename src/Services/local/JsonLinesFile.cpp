/*
 * Appends lines to a file while tracking its size in memory, and swaps the file out before a line
 * would push it past half the limit.
 */
#include "Services/local/JsonLinesFile.h"

#include <fstream>
#include <system_error>

#include "Engine/core/Log.h"

namespace services {

// The minimum of 2 keeps half the limit at 1 or more. An existing file's size is read so that the
// bound holds across runs.
JsonLinesFile::JsonLinesFile(std::filesystem::path file, size_t limitBytes)
    : file_(std::move(file)), limit_(limitBytes < 2 ? 2 : limitBytes) {
    if (file_.empty()) return;
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) size_ = size_t(std::filesystem::file_size(file_, ec));
    if (ec) size_ = 0;
}

std::filesystem::path JsonLinesFile::olderPath() const {
    auto p = file_;
    p += ".1";
    return p;
}

void JsonLinesFile::append(const std::string& line) {
    if (file_.empty()) return;
    const size_t half = limit_ / 2;
    const size_t bytes = line.size() + 1;
    if (bytes > half) {
        // One line larger than a whole file would break the bound whatever we moved aside.
        eng::log::warn("A record of {} bytes is too large for {} and was dropped", bytes, file_.filename().string());
        return;
    }
    std::error_code ec;
    // With a limit of 1000, a file of 480 bytes is moved aside before a 30-byte record.
    if (size_ + bytes > half) {
        std::filesystem::rename(file_, olderPath(), ec);
        // If the move fails, the file is removed instead, so that the bound still holds.
        if (ec) std::filesystem::remove(file_, ec);
        size_ = 0;
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out) {
        if (!warned_) eng::log::warn("Cannot write {}", file_.string());
        // Warns once per run of failures; a successful write rearms it.
        warned_ = true;
        return;
    }
    warned_ = false;
    size_ += bytes;
}

}  // namespace services
