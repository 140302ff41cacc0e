/*
 * Turns the bytes of a WAVE file into a mono 16-bit clip. readWav loads the whole file and hands
 * it to decodeWav, naming the clip after the file without its extension. decodeWav walks the
 * chunks and judges what it found only after the walk, so format and data may come in either
 * order. Each refusal goes through fail, which returns null and, when the caller gave a string,
 * the reason.
 */
#include "Engine/audio/WavReader.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace eng {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// WAVE is little-endian whatever the machine.
uint32_t u32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t u16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

bool tagIs(std::span<const uint8_t> b, size_t at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

AudioClipPtr fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
}

}  // namespace

AudioClipPtr decodeWav(std::span<const uint8_t> b, std::string name, std::string* error) {
    if (b.size() < 12 || !tagIs(b, 0, "RIFF") || !tagIs(b, 8, "WAVE")) return fail(error, "not a RIFF WAVE file");
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::span<const uint8_t> data;
    bool haveFormat = false, haveData = false;
    // A chunk header takes 8 bytes, tag and size, so fewer left over end the walk.
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = u32(b, at + 4);
        size_t body = at + 8;
        // A truncated last chunk is read as far as it goes: recorders that die leave such files.
        size_t available = std::min<size_t>(size, b.size() - body);
        if (tagIs(b, at, "fmt ")) {
            if (available < 16) return fail(error, "format chunk too short");
            format = u16(b, body);
            channels = u16(b, body + 2);
            rate = u32(b, body + 4);
            bits = u16(b, body + 14);
            // The extensible format keeps the actual code in the first two bytes of its subformat,
            // 24 bytes into the body.
            if (format == kFormatExtensible && available >= 26) format = u16(b, body + 24);
            haveFormat = true;
        } else if (tagIs(b, at, "data")) {
            data = b.subspan(body, available);
            haveData = true;
        }
        // Steps by the declared size, so a truncated chunk ends the loop; a size of 5 steps by 6.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!haveFormat) return fail(error, "no format chunk");
    if (!haveData) return fail(error, "no data chunk");
    if (format != kFormatPcm || bits != 16) return fail(error, "only 16-bit PCM is read");
    if (channels == 0 || rate == 0) return fail(error, "no channels or no sample rate");

    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = int(rate);
    size_t frameBytes = size_t(channels) * 2;
    // Rounds down: 10 bytes of stereo give two 4-byte frames, and the last 2 bytes are dropped.
    size_t frames = data.size() / frameBytes;
    clip->samples.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        // An int, since two samples of 30000 sum to 60000, past the 16-bit range; the average fits
        // again.
        int sum = 0;
        for (size_t c = 0; c < channels; ++c) sum += int16_t(u16(data, f * frameBytes + c * 2));
        clip->samples[f] = int16_t(sum / int(channels));
    }
    return clip;
}

AudioClipPtr readWav(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, "cannot open " + path.string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeWav(bytes, path.stem().string(), error);
}

}  // namespace eng
