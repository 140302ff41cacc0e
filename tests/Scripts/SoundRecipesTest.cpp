/*
 * Compares the recipe files for sounds with the clip names that the scene uses. Recipes reads both
 * text files into one map from clip name to voice; the first test looks up every name asked for
 * there, and the second builds a library of those names and checks that fillClips puts the right
 * clip in each field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "Content/sounds/SceneSounds.h"

namespace {

// Starts from the path of this source file, so the recipes are found without regard to the working
// directory, as long as the source tree is in place.
const std::filesystem::path kRecipes = std::filesystem::path(__FILE__).parent_path() / "../../src/Content/sounds";

// Clip name to voice ("" for an effect), from both recipe files; a name made twice is kept in `twice`.
struct Recipes {
    std::map<std::string, std::string> voiceOf;
    std::set<std::string> twice;

    Recipes() {
        read("effects.txt", false);
        read("speech.txt", true);
    }
    void read(const char* file, bool speech) {
        std::ifstream in(kRecipes / file);
        EXPECT_TRUE(in) << file;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string name, voice;
            // Blank lines and lines starting with # are skipped; for the rest, the first word is
            // the clip name.
            if (!(words >> name) || name[0] == '#') continue;
            if (speech) words >> voice;
            // emplace keeps the first entry, so a repeated name goes to `twice` and does not
            // change the voice already stored.
            if (!voiceOf.emplace(name, voice).second) twice.insert(name);
        }
    }
};

}  // namespace

TEST(SoundRecipes, EveryClipTheSceneAsksForIsMadeOnceAndSpeechUsesAKnownVoice) {
    Recipes r;
    EXPECT_TRUE(r.twice.empty()) << *r.twice.begin();
    std::set<std::string_view> asked;
    for (auto& c : game::kSoundManagerClips) asked.insert(c.clip);
    for (auto n : game::kVictimLines) asked.insert(n);
    for (auto n : game::kGangLines) asked.insert(n);
    for (auto n : {game::music::Day, game::music::Night, game::music::Win, game::music::Loss, game::kPhoneRing,
                   game::kPhoneAlert})
        asked.insert(n);
    for (auto name : asked) EXPECT_TRUE(r.voiceOf.count(std::string(name))) << "no recipe for " << name;
    const std::set<std::string> voices{"", "slt", "rms", "awb"};  // "" is an effect
    for (auto& [name, voice] : r.voiceOf) EXPECT_TRUE(voices.count(voice)) << name << " " << voice;
}

TEST(SoundRecipes, EveryClipFieldOfTheSoundManagerIsFilledOnceAndTheListsWithTheirLines) {
    const auto& rows = game::kSoundManagerClips;
    // Compares each row with those before it, so two rows that fill the same field are caught even
    // if their clip names differ.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NE(rows[i].field, nullptr) << "an empty row " << i;
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(rows[i].field == rows[j].field) << rows[i].clip << " twice";
    }

    eng::AudioLibrary library;
    Recipes r;
    // The clips carry a name and no samples, which is all these checks look at.
    for (auto& [name, voice] : r.voiceOf) {
        auto clip = std::make_shared<eng::AudioClip>();
        clip->name = name;
        library.add(clip);
    }
    SoundManager sm;
    game::fillClips(sm, library);
    for (auto& c : game::kSoundManagerClips) {
        ASSERT_TRUE(sm.*c.field) << c.clip;
        EXPECT_EQ((sm.*c.field)->name, c.clip);
    }
    ASSERT_EQ(sm.soundClips.size(), 3u);
    ASSERT_EQ(sm.soundClips_Villian.size(), 3u);
    EXPECT_EQ(sm.soundClips_Villian[0]->name, "GangLine1");
    IGVenture call;
    game::fillClips(call, library);
    ASSERT_TRUE(call.PhoneRing && call.Alert);
}
