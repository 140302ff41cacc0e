/*
 * Fills a map of sounds from a folder and looks them up by name. Each clip is stored under its own
 * name, so a later one of the same name replaces the earlier.
 */
#include "Engine/audio/AudioLibrary.h"

#include <algorithm>
#include <vector>

#include "Engine/audio/WavReader.h"
#include "Engine/core/Log.h"

namespace eng {

AudioClipPtr AudioLibrary::get(std::string_view name) const {
    // The map's transparent comparison takes the string_view as it is, without building a string.
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    log::warn("no sound named '{}'", name);
    return nullptr;
}

int AudioLibrary::loadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Subfolders are not entered, and the extension must match in lower case.
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".wav") files.push_back(entry.path());
    if (ec) {
        log::warn("cannot list sounds in {}: {}", folder.string(), ec.message());
        return 0;
    }
    // Directory order differs between machines; a sorted load keeps runs alike.
    std::sort(files.begin(), files.end());
    // Counts files read, so two clips sharing a name count twice but fill one entry.
    int loaded = 0;
    for (auto& path : files) {
        std::string why;
        if (auto clip = readWav(path, &why)) {
            add(std::move(clip));
            ++loaded;
        } else {
            log::warn("sound {} skipped: {}", path.string(), why);
        }
    }
    return loaded;
}

}  // namespace eng
