// A sound held in memory: mono 16-bit samples at a sample rate. Sources play it; the host's output mirrors the voices.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    // Seconds.
    double length() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
