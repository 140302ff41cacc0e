// Reads RIFF WAVE files of 16-bit PCM, mono or with more channels (averaged to mono).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "Engine/audio/AudioClip.h"

namespace eng {

// The clip, or null with the reason in `error`.
AudioClipPtr decodeWav(std::span<const uint8_t> bytes, std::string name, std::string* error = nullptr);
AudioClipPtr readWav(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace eng
