// The game's sounds by name, loaded once from a folder of WAVE files or added in code.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "Engine/audio/AudioClip.h"

namespace eng {

class AudioLibrary {
public:
    void add(AudioClipPtr clip) { clips_[clip->name] = std::move(clip); }
    // Null, with a warning in the log, when there is no such sound.
    AudioClipPtr get(std::string_view name) const;
    bool has(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    // Every .wav file in `folder`, named by its file name without the extension. Returns how many loaded; a file
    // that will not read is logged and skipped.
    int loadFolder(const std::filesystem::path& folder);
    size_t size() const { return clips_.size(); }
    const std::map<std::string, AudioClipPtr, std::less<>>& clips() const { return clips_; }

private:
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace eng
