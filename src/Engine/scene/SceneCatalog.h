// The scenes a game has: each a name, a build index and a function that builds it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

struct SceneEntry {
    std::string name;
    int buildIndex = 0;
    std::function<void(World&)> build;
};

class SceneCatalog {
public:
    void add(std::string name, std::function<void(World&)> build) {
        int index = int(entries_.size());
        entries_.push_back({std::move(name), index, std::move(build)});
    }
    const SceneEntry* find(std::string_view name) const {
        for (auto& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }
    const SceneEntry* find(int buildIndex) const {
        return buildIndex >= 0 && buildIndex < int(entries_.size()) ? &entries_[buildIndex] : nullptr;
    }
    const std::vector<SceneEntry>& entries() const { return entries_; }

private:
    std::vector<SceneEntry> entries_;
};

}  // namespace eng
