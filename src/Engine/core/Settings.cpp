#include "Engine/core/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

// The file behind a store: `save.json`, with `save.json.bak` as the last good copy. A write goes to a file beside and
// is renamed over, then synced, so a kill at any moment leaves the old state or the new. Writes run on a thread of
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
    // The machine's clock, in seconds, at the first change not yet queued for the disk.
    void changed() {
        if (changedAt_ < 0) changedAt_ = clock();
    }
    bool changedFor(double seconds) const { return changedAt_ >= 0 && clock() - changedAt_ >= seconds; }

private:
    void loop();
    bool writeNow(const std::string& text);
    void complain(int err);
    static bool parse(const fs::path& p, Values& out, bool& existed);
    static double clock();

    fs::path path_;
    std::mutex m_;
    std::condition_variable cv_;
    std::string pending_;
    bool hasPending_ = false;
    bool busy_ = false;
    bool stop_ = false;
    uint64_t queued_ = 0, written_ = 0;
    bool lastFailed_ = false;
    bool failing_ = false;   // touched by the writer thread only
    double changedAt_ = -1;  // touched by the game's thread only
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
        // A number past the signed range comes as unsigned, and would read back as a small negative one.
        if (val.is_number_unsigned() && val.get<uint64_t>() <= uint64_t(INT32_MAX))
            v[k] = int(val.get<uint64_t>());
        else if (val.is_number_integer() && !val.is_number_unsigned() && val.get<int64_t>() >= INT32_MIN &&
                 val.get<int64_t>() <= INT32_MAX)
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
    if (!writeAll(fd, text)) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        complain(err);
        return false;
    }
    // Keep the current good file as the backup, then put the new one in its place. A kill between the two renames
    // leaves the backup, which load() takes.
    fs::path backup = path_.string() + ".bak";
    if (fs::exists(path_, ec)) {
        // A kill between the link and the rename leaves the link behind; it would block every later backup.
        const std::string link = backup.string() + ".new";
        ::unlink(link.c_str());
        if (::link(path_.c_str(), link.c_str()) == 0) ::rename(link.c_str(), backup.c_str());
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        complain(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // From the rename on, a kill finds the new state whole. The sync comes after it, so that a busy disk holds back
    // the next start by one sync at the most; a power cut before the sync is over leaves the backup, which the write
    // before synced.
    const bool synced = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    int dir = ::open(path_.parent_path().empty() ? "." : path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (!synced) {
        complain(err);
        return false;
    }
    failing_ = false;
    return true;
}

void SettingsFile::complain(int err) {
    // Said once per run of failures: the store keeps trying, and the game goes on.
    if (!failing_) log::warn("could not save {}: {}; the old file stays as it was", path_.string(), std::strerror(err));
    failing_ = true;
}

double SettingsFile::clock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SettingsFile::write(std::string text, bool wait) {
    changedAt_ = -1;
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
    if (file_) file_->changed();
}

static std::string serialise(const Values& values) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [name, v] : values) std::visit([&j, &k = name](auto& x) { j[k] = x; }, v);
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
    // A quarter of a second of the game's clock or of the machine's, whichever passes first: long frames hold the
    // game's clock back (each counts for a tenth of a second at most), and the disk must not fall behind with it. The
    // rest of the second is for the disk.
    constexpr double kGather = 0.25;
    if (realNow - dirtySince_ < kGather && !(file_ && file_->changedFor(kGather))) return;
    dirty_ = false;
    if (file_) file_->write(serialise(values_), false);
}

}  // namespace eng
