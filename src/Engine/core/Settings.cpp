#include "Engine/core/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "Engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;
using Values = std::map<std::string, Settings::Value, std::less<>>;

// The file behind a store: `save.json`, with `save.json.bak` as the last good copy. A write goes to a file beside,
// is synced and renamed over, so a kill at any moment leaves the old state or the new. Writes run on a thread of
// their own so that the frame never waits for the disk, except on an explicit save.
class SettingsFile {
public:
    explicit SettingsFile(fs::path path) : path_(std::move(path)), worker_([this] { loop(); }) {}
    ~SettingsFile() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
        worker_.join();
    }

    Values load();
    // Queues a write; with `wait`, returns once it is on disk (or failed).
    void write(std::string text, bool wait);
    // True once after a write failed, so that the store tries again.
    bool takeFailure() {
        std::lock_guard lock(m_);
        return std::exchange(lastFailed_, false);
    }
    const fs::path& path() const { return path_; }

private:
    void loop();
    bool writeNow(const std::string& text);
    void complain(int err);
    static bool parse(const fs::path& p, Values& out, bool& existed);

    fs::path path_;
    std::mutex m_;
    std::condition_variable cv_;
    std::string pending_;
    bool hasPending_ = false;
    bool busy_ = false;
    bool stop_ = false;
    uint64_t queued_ = 0, written_ = 0;
    bool lastFailed_ = false;
    bool failing_ = false;  // touched by the writer thread only
    std::thread worker_;
};

bool SettingsFile::parse(const fs::path& p, Values& out, bool& existed) {
    std::error_code ec;
    existed = fs::exists(p, ec);
    if (!existed) return false;
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    Values v;
    for (auto& [k, val] : j.items()) {
        if (val.is_number_integer() && val.get<int64_t>() >= INT32_MIN && val.get<int64_t>() <= INT32_MAX)
            v[k] = int(val.get<int64_t>());
        else if (val.is_string())
            v[k] = val.get<std::string>();
        // anything else is not a key of ours: left out, so it reads as absent
    }
    out = std::move(v);
    return true;
}

Values SettingsFile::load() {
    Values v;
    bool existed = false;
    if (parse(path_, v, existed)) return v;
    fs::path backup = path_.string() + ".bak";
    if (existed) {
        // Set the damaged file aside, never overwrite it.
        fs::path aside = path_.string() + ".damaged-" + std::to_string(std::time(nullptr));
        std::error_code ec;
        fs::rename(path_, aside, ec);
        log::warn("the saved file {} is damaged; set aside as {}, using the last good copy", path_.string(),
                  aside.filename().string());
    }
    bool backupExisted = false;
    Values b;
    if (parse(backup, b, backupExisted)) return b;
    if (backupExisted && !existed) log::warn("the last good copy {} is damaged too; starting afresh", backup.string());
    return {};
}

static bool writeAll(int fd, const std::string& s) {
    size_t off = 0;
    while (off < s.size()) {
        ssize_t n = ::write(fd, s.data() + off, s.size() - off);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        off += size_t(n);
    }
    return true;
}

bool SettingsFile::writeNow(const std::string& text) {
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    fs::path tmp = path_.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        complain(errno);
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(tmp.c_str());
        complain(err);
        return false;
    }
    // Keep the current good file as the backup, then put the new one in its place. A kill between the two renames
    // leaves the backup, which load() takes.
    fs::path backup = path_.string() + ".bak";
    if (fs::exists(path_, ec)) {
        if (::link(path_.c_str(), (backup.string() + ".new").c_str()) == 0)
            ::rename((backup.string() + ".new").c_str(), backup.c_str());
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        complain(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    int dir = ::open(path_.parent_path().empty() ? "." : path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    failing_ = false;
    return true;
}

void SettingsFile::complain(int err) {
    // Said once per run of failures: the store keeps trying, and the game goes on.
    if (!failing_) log::warn("could not save {}: {}; the old file stays as it was", path_.string(), std::strerror(err));
    failing_ = true;
}

void SettingsFile::write(std::string text, bool wait) {
    std::unique_lock lock(m_);
    pending_ = std::move(text);
    hasPending_ = true;
    uint64_t mine = ++queued_;
    cv_.notify_all();
    if (wait) cv_.wait(lock, [&] { return written_ >= mine || stop_; });
}

void SettingsFile::loop() {
    std::unique_lock lock(m_);
    for (;;) {
        cv_.wait(lock, [&] { return hasPending_ || stop_; });
        if (!hasPending_ && stop_) return;
        std::string text = std::move(pending_);
        hasPending_ = false;
        uint64_t upto = queued_;
        busy_ = true;
        lock.unlock();
        bool ok = writeNow(text);
        lock.lock();
        busy_ = false;
        lastFailed_ = !ok;
        written_ = upto;
        cv_.notify_all();
    }
}

// ---- the store ----

Settings::Settings() = default;

Settings::Settings(fs::path path) : file_(std::make_unique<SettingsFile>(std::move(path))) { values_ = file_->load(); }

Settings::~Settings() {
    if (dirty_) save();
}

int Settings::get(IntKey key) const {
    auto it = values_.find(key.name);
    if (it == values_.end()) return 0;
    auto p = std::get_if<int>(&it->second);
    return p ? *p : 0;
}

std::string Settings::get(StringKey key) const {
    auto it = values_.find(key.name);
    if (it == values_.end()) return {};
    auto p = std::get_if<std::string>(&it->second);
    return p ? *p : std::string();
}

bool Settings::has(IntKey key) const {
    auto it = values_.find(key.name);
    return it != values_.end() && std::holds_alternative<int>(it->second);
}

bool Settings::has(StringKey key) const {
    auto it = values_.find(key.name);
    return it != values_.end() && std::holds_alternative<std::string>(it->second);
}

void Settings::set(IntKey key, int value) {
    auto it = values_.find(key.name);
    if (it != values_.end() && it->second == Value(value)) return;
    values_[std::string(key.name)] = value;
    touch();
}

void Settings::set(StringKey key, std::string value) {
    auto it = values_.find(key.name);
    if (it != values_.end() && it->second == Value(value)) return;
    values_[std::string(key.name)] = std::move(value);
    touch();
}

void Settings::removeName(std::string_view name) {
    auto it = values_.find(name);
    if (it == values_.end()) return;
    values_.erase(it);
    touch();
}

void Settings::clear() {
    values_.clear();
    touch();
}

void Settings::touch() {
    if (!dirty_) dirtySince_ = now_;
    dirty_ = true;
}

static std::string serialise(const Values& values) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : values) std::visit([&](auto& x) { j[k] = x; }, v);
    return j.dump(2) + "\n";
}

void Settings::save() {
    dirty_ = false;
    if (file_) file_->write(serialise(values_), true);
}

void Settings::tick(double realNow) {
    now_ = realNow;
    if (file_ && file_->takeFailure()) touch();
    if (!dirty_) return;
    if (dirtySince_ < 0) dirtySince_ = realNow;
    if (realNow - dirtySince_ < 0.5) return;
    dirty_ = false;
    if (file_) file_->write(serialise(values_), false);
}

}  // namespace eng
