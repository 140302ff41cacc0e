/*
 * Builds WAV files byte by byte and checks that decodeWav() reads 16-bit samples, folds stereo to
 * mono and gives a reason when it refuses. wav() assembles the chunks through WavWriter, and the
 * library test writes such files to a temporary folder to load them by name.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/audio/AudioLibrary.h"
#include "Engine/audio/WavReader.h"

using namespace eng;

namespace {

struct WavWriter {
    std::vector<uint8_t> bytes;
    // WAV numbers are little-endian, so the low byte goes first: 0x1234 becomes 34 12. u32() keeps
    // the same order by writing its low half first.
    void u16(uint16_t v) {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
    }
    void u32(uint32_t v) {
        u16(uint16_t(v));
        u16(uint16_t(v >> 16));
    }
    // Copies exactly four characters without the terminator, so a shorter name needs padding, as
    // in "fmt ".
    void tag(const char* t) { bytes.insert(bytes.end(), t, t + 4); }
};

// A file as a recorder writes one: a stray chunk of odd length before the samples.
std::vector<uint8_t> wav(uint16_t channels, uint32_t rate, const std::vector<int16_t>& interleaved,
                         uint16_t bits = 16) {
    WavWriter w;
    w.tag("RIFF");
    w.u32(0);  // patched below
    w.tag("WAVE");
    w.tag("LIST");
    // The stated length leaves out the padding byte, so a reader has to skip four bytes, not
    // three, to land on the next chunk.
    w.u32(3);
    w.bytes.insert(w.bytes.end(), {'a', 'b', 'c', 0});  // padded to even
    w.tag("fmt ");
    w.u32(16);
    w.u16(1);
    w.u16(channels);
    w.u32(rate);
    // Bytes per second, then bytes per frame: 8000 Hz stereo at 16 bits gives 32000 and 4.
    w.u32(rate * channels * bits / 8);
    w.u16(uint16_t(channels * bits / 8));
    w.u16(bits);
    w.tag("data");
    w.u32(uint32_t(interleaved.size() * 2));
    for (int16_t s : interleaved) w.u16(uint16_t(s));
    // The RIFF size does not count its own tag and size field, which are the first eight bytes.
    uint32_t riff = uint32_t(w.bytes.size() - 8);
    for (int i = 0; i < 4; ++i) w.bytes[4 + i] = uint8_t(riff >> (8 * i));
    return w.bytes;
}

void write(const std::filesystem::path& p, const std::vector<uint8_t>& b) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

}  // namespace

TEST(WavReader, ReadsMonoAndFoldsStereoToMono) {
    auto mono = decodeWav(wav(1, 22050, {0, 1000, -32768, 32767}), "m");
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->sampleRate, 22050);
    EXPECT_EQ(mono->samples, (std::vector<int16_t>{0, 1000, -32768, 32767}));
    EXPECT_DOUBLE_EQ(mono->length(), 4.0 / 22050);

    // Each pair is averaged: 100 and 300 give 200. Two samples of -32768 sum to -65536, which does
    // not fit 16 bits, so the sum needs a wider type before it is halved.
    auto stereo = decodeWav(wav(2, 8000, {100, 300, -32768, -32768, 32767, -32767}), "s");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->samples, (std::vector<int16_t>{200, -32768, 0}));
}

TEST(WavReader, RefusesWhatItCannotRead) {
    std::string why;
    EXPECT_FALSE(decodeWav(wav(1, 8000, {1, 2}, 8), "x", &why));
    EXPECT_NE(why.find("16-bit"), std::string::npos);
    std::vector<uint8_t> junk{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    EXPECT_FALSE(decodeWav(junk, "x", &why));
    auto noData = wav(1, 8000, {});
    // With no samples the data chunk is just its eight-byte header at the very end, so this cut
    // removes precisely that.
    noData.resize(noData.size() - 8);  // drop the data chunk's header
    EXPECT_FALSE(decodeWav(noData, "x", &why));
    EXPECT_EQ(why, "no data chunk");
}

TEST(AudioLibrary, LoadsAFolderByFileNameAndSkipsBadFiles) {
    auto dir = std::filesystem::temp_directory_path() / ("wavs-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    write(dir / "horn.wav", wav(1, 8000, std::vector<int16_t>(8000, 5)));
    write(dir / "siren.wav", wav(2, 16000, std::vector<int16_t>(8, 7)));
    write(dir / "broken.wav", {1, 2, 3});
    write(dir / "notes.txt", {1, 2, 3});
    AudioLibrary lib;
    // Only the two readable WAV files count; the text file and the broken one are passed over
    // without failing the load.
    EXPECT_EQ(lib.loadFolder(dir), 2);
    ASSERT_TRUE(lib.has("horn"));
    EXPECT_DOUBLE_EQ(lib.get("horn")->length(), 1.0);
    // Eight interleaved values are four stereo frames, hence four mono samples.
    EXPECT_EQ(lib.get("siren")->samples.size(), 4u);
    EXPECT_FALSE(lib.has("broken"));
    EXPECT_EQ(lib.get("nothing"), nullptr);
    std::filesystem::remove_all(dir);
}
