// The settings store: flat, named int and string keys, kept in one readable JSON file.
// Keys are typed constants, so a misspelt key or a wrong type does not compile.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

struct IntKey {
    std::string_view name;
    constexpr explicit IntKey(std::string_view n) : name(n) {}
};
struct StringKey {
    std::string_view name;
    constexpr explicit StringKey(std::string_view n) : name(n) {}
};

class SettingsFile;

class Settings {
public:
    // With no file the store lives in memory only.
    Settings();
    // Reads `path` (or its last good copy) and writes changes back to it.
    explicit Settings(std::filesystem::path path);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // An absent int reads 0, an absent string "". A key stored with the other type reads as absent.
    int get(IntKey key) const;
    std::string get(StringKey key) const;
    void set(IntKey key, int value);
    void set(StringKey key, std::string value);
    bool has(IntKey key) const;
    bool has(StringKey key) const;
    void remove(IntKey key) { removeName(key.name); }
    void remove(StringKey key) { removeName(key.name); }
    void clear();

    // Writes to disk now (an explicit save, going to the background, quitting).
    void save();
    // Called once a frame: writes pending changes within a second, without stalling the frame.
    void tick(double realNow);
    bool dirty() const { return dirty_; }

    using Value = std::variant<int, std::string>;
    const std::map<std::string, Value, std::less<>>& all() const { return values_; }

private:
    void removeName(std::string_view name);
    void touch();

    std::map<std::string, Value, std::less<>> values_;
    std::unique_ptr<SettingsFile> file_;
    bool dirty_ = false;
    double dirtySince_ = -1;
    double now_ = 0;
};

}  // namespace eng
