/*
 * Checks which clip each SoundManager call plays, when it starts and what it leaves sounding. The
 * Sounds fixture gives every listed clip field a clip named after the field, so the voices in the
 * audio system tell which field was used. The calls fall into three kinds: single lines played as
 * one-shots, chains that add later one-shots after fixed delays, and random lines that replace the
 * clip of the source itself. Tests make a call, step game time where a delay matters, and read the
 * voices, the source or the captured warnings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/core/Log.h"
#include "Engine/scene/WorldFixture.h"
#include "Scripts/missions/SoundManager.h"

namespace {

// Makes a clip of a real length, 5 seconds or 5000 samples by default, so its voice keeps sounding
// while a test steps time. Tests that look for a voice some time after it began rely on that
// length.
eng::AudioClipPtr clip(std::string name, double seconds = 5) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = std::move(name);
    c->sampleRate = 1000;
    c->samples.assign(size_t(seconds * c->sampleRate), 100);
    return c;
}

using ClipField = eng::AudioClipPtr SoundManager::*;
// A call of one of the sound manager's operations.
using Operation = std::function<void(SoundManager&)>;

// Every clip field, each given a clip of its own name, so a voice tells which field it came from.
const std::vector<std::pair<ClipField, const char*>> kFields{
    {&SoundManager::MadBoy, "MadBoy"},
    {&SoundManager::ShriekBoy, "ShriekBoy"},
    {&SoundManager::DontKill_Girl, "DontKill_Girl"},
    {&SoundManager::WellDoneOfficer, "WellDoneOfficer"},
    {&SoundManager::LifeSaver, "LifeSaver"},
    {&SoundManager::Clap, "Clap"},
    {&SoundManager::VillianLaugh, "VillianLaugh"},
    {&SoundManager::ExcuseME, "ExcuseME"},
    {&SoundManager::YourebAdGirl, "YourebAdGirl"},
    {&SoundManager::YoureBadBoy, "YoureBadBoy"},
    {&SoundManager::UnderArrest, "UnderArrest"},
    {&SoundManager::Pay, "Pay"},
    {&SoundManager::Problem_Male, "Problem_Male"},
    {&SoundManager::PlayerDamage, "PlayerDamage"},
    {&SoundManager::cryingBoySound, "cryingBoySound"},
    {&SoundManager::MonsterSound, "MonsterSound"},
    {&SoundManager::MonsterScream, "MonsterScream"},
    {&SoundManager::deathGirlSound, "deathGirlSound"},
    {&SoundManager::deathBoySound, "deathBoySound"},
    {&SoundManager::Bubble, "Bubble"},
    {&SoundManager::HandCuff, "HandCuff"},
    {&SoundManager::fireSound, "fireSound"},
    {&SoundManager::Manknel, "Manknel"},
    {&SoundManager::girlknel, "girlknel"},
    {&SoundManager::BulletShot, "BulletShot"},
    {&SoundManager::LetmeoutBoy, "LetmeoutBoy"},
    {&SoundManager::LetmeoutGirl, "LetmeoutGirl"},
    {&SoundManager::NoVillian, "NoVillian"},
    {&SoundManager::BubbleFly, "BubbleFly"},
    {&SoundManager::BaloonFly, "BaloonFly"},
    {&SoundManager::GotoHEll, "GotoHEll"},
    {&SoundManager::Harrass, "Harrass"},
    {&SoundManager::cryingGirlSound, "cryingGirlSound"},
    {&SoundManager::MadGirl, "MadGirl"},
    {&SoundManager::ShriekGirl, "ShriekGirl"},
    {&SoundManager::SuckF, "SuckF"},
    {&SoundManager::tortureF, "tortureF"},
    {&SoundManager::patheticF, "patheticF"},
    {&SoundManager::Distance_Female, "Distance_Female"},
    {&SoundManager::SkillWatch, "SkillWatch"},
    {&SoundManager::PoliceSiren, "PoliceSiren"},
    {&SoundManager::Shutter, "Shutter"},
};

// Members are initialised in the order they are declared, so the object must come before the two
// components added to it. The world comes from the base class and exists before all of them.
struct Sounds : ::testing::Test, WorldFixture {
    eng::Object& object = world.create("SoundManager");
    eng::AudioSource& source = object.add<eng::AudioSource>();
    SoundManager& sm = object.add<SoundManager>();
    eng::AudioSystem& audio = world.system<eng::AudioSystem>();
    std::vector<std::string> warnings;
    // The sink writes to `warnings` through this fixture, so it is declared after that list and
    // removed in the destructor, before the list is destroyed.
    int sink = eng::log::addSink([this](eng::LogLevel l, std::string_view s) {
        if (l == eng::LogLevel::Warning) warnings.emplace_back(s);
    });

    Sounds() {
        sm.audioSource = source;
        // The fields are set through member pointers; a clip field missing from kFields keeps
        // whatever the SoundManager gave it.
        for (auto& [field, name] : kFields) sm.*field = clip(name);
        frames(1);  // the start hook
    }
    ~Sounds() override { eng::log::removeSink(sink); }

    // The clip names of the sounding one-shots, in the order they began.
    std::vector<std::string> oneShots() const {
        std::vector<std::string> out;
        for (auto& v : audio.voices())
            if (v.oneShot) out.push_back(v.clip->name);
        return out;
    }
    // Counts only the voices still sounding, so a clip that has run to its end no longer adds to
    // the number.
    int count(const std::string& name) const {
        auto shots = oneShots();
        return int(std::count(shots.begin(), shots.end(), name));
    }
};

}  // namespace

// Taking over as the instance happens in the start hook, so a second manager replaces the first
// only after a frame has run. When that second one is destroyed, the instance does not fall back
// to the first, although it still exists.
TEST_F(Sounds, TheStartHookMakesItTheInstanceAndTheLastToStartWins) {
    EXPECT_EQ(SoundManager::instance->get(), &sm);
    auto& second = world.create("Another").add<SoundManager>();
    frames(1);
    EXPECT_EQ(SoundManager::instance->get(), &second);

    second.object().destroy();
    frames(1);
    EXPECT_FALSE(*SoundManager::instance);  // never cleared, but a dead one tests false
    eng::resetPerRunState();
    EXPECT_FALSE(*SoundManager::instance);
}

// Makes the 31 single calls one after another with no time stepped between them, so each voice is
// still sounding at the end and the last one in the list belongs to the latest call.
TEST_F(Sounds, EachSingleLinePlaysItsClipOverWhatPlaysAndLeavesTheSourceClipAlone) {
    const std::vector<std::pair<Operation, const char*>> cases{
        {[](SoundManager& m) { m.Distance_FeMale(); }, "Distance_Female"},
        {[](SoundManager& m) { m.Problem_MaleFunc(); }, "Problem_Male"},
        {[](SoundManager& m) { m.Torture_FeMale(); }, "tortureF"},
        {[](SoundManager& m) { m.Suck_FeMale(); }, "SuckF"},
        {[](SoundManager& m) { m.Pathetic_FeMale(); }, "patheticF"},
        {[](SoundManager& m) { m.DeathGirlSound(); }, "deathGirlSound"},
        {[](SoundManager& m) { m.DeathBoySound(); }, "deathBoySound"},
        {[](SoundManager& m) { m.Pay_Male(); }, "Pay"},
        {[](SoundManager& m) { m.MadOfficerGirl(); }, "MadGirl"},
        {[](SoundManager& m) { m.BadGirl(); }, "YourebAdGirl"},
        {[](SoundManager& m) { m.MadOfficerBoy(); }, "MadBoy"},
        {[](SoundManager& m) { m.ManKneel(); }, "Manknel"},
        {[](SoundManager& m) { m.Hell_Female(); }, "GotoHEll"},
        {[](SoundManager& m) { m.CryingBoySound(); }, "cryingBoySound"},
        {[](SoundManager& m) { m.Harrass_Female(); }, "Harrass"},
        {[](SoundManager& m) { m.Nooo_Villian(); }, "NoVillian"},
        {[](SoundManager& m) { m.CryingMonsterSound(); }, "MonsterSound"},
        {[](SoundManager& m) { m.MonsterScreamPlay(); }, "MonsterScream"},
        {[](SoundManager& m) { m.CryingGirlSound(); }, "cryingGirlSound"},
        {[](SoundManager& m) { m.PlayDontKill(); }, "DontKill_Girl"},
        {[](SoundManager& m) { m.Skill_WatchSound(); }, "SkillWatch"},
        {[](SoundManager& m) { m.Shutter_Sound(); }, "Shutter"},
        {[](SoundManager& m) { m.PlayerGotDamaged(); }, "PlayerDamage"},
        {[](SoundManager& m) { m.PoilceSiren_Play(); }, "PoliceSiren"},
        {[](SoundManager& m) { m.Baloon_Fly(); }, "BaloonFly"},
        {[](SoundManager& m) { m.Bubble_Fly(); }, "BubbleFly"},
        {[](SoundManager& m) { m.ExcuseMe(); }, "ExcuseME"},
        {[](SoundManager& m) { m.BadBoy(); }, "YoureBadBoy"},
        {[](SoundManager& m) { m.VillianLaughing(); }, "VillianLaugh"},
        {[](SoundManager& m) { m.PlayBulletShot(); }, "BulletShot"},
        {[](SoundManager& m) { m.GirlKneel(); }, "girlknel"},
    };
    // This long clip occupies the source itself; a call that replaced or stopped it would fail the
    // checks on the clip and on isPlaying.
    auto background = clip("background", 60);
    source.clip = background;
    source.play();
    for (auto& [op, expected] : cases) {
        SCOPED_TRACE(expected);
        op(sm);
        auto shots = oneShots();
        ASSERT_FALSE(shots.empty());
        EXPECT_EQ(shots.back(), expected);
        EXPECT_EQ(source.clip, background);
        EXPECT_TRUE(source.isPlaying());
    }
    EXPECT_EQ(oneShots().size(), cases.size());  // they overlap: none cut another
    frames(600);
    for (const char* unplayed : {"ShriekBoy", "fireSound", "ShriekGirl"}) EXPECT_EQ(count(unplayed), 0) << unplayed;
}

// Runs each chain alone and checks every later clip just before and just after it is due.
TEST_F(Sounds, ChainsPlayTheirLaterClipsAfterFixedDelaysOfGameTime) {
    struct Chain {
        Operation op;
        const char* first;
        std::vector<std::pair<double, const char*>> later;  // seconds after the call
    };
    const std::vector<Chain> chains{
        {[](SoundManager& m) { m.Arrest(); }, "HandCuff", {{1, "UnderArrest"}}},
        {[](SoundManager& m) { m.LetoutBoy(); }, "Bubble", {{1, "LetmeoutBoy"}}},
        {[](SoundManager& m) { m.LetoutGirl(); }, "Bubble", {{1, "LetmeoutGirl"}}},
        {[](SoundManager& m) { m.ONVillian_Kill(); }, "Clap", {{1, "WellDoneOfficer"}, {3, "LifeSaver"}}},
    };
    for (auto& chain : chains) {
        SCOPED_TRACE(chain.first);
        // Ends the voices left by the chain before, whose 5 second clips would still be sounding
        // and would show up next to this chain's first clip.
        source.stop();
        chain.op(sm);
        EXPECT_EQ(oneShots(), std::vector<std::string>{chain.first});
        double now = 0;
        for (auto& [at, name] : chain.later) {
            // Times in the table count from the call, so the wait takes off what has already
            // passed. For the kill, the first wait is 0.95 and the check ends at 1.05; the next
            // wait is 3 - 1.05 - 0.05 = 1.9, which stops at 2.95, again 0.05 early.
            seconds(at - now - 0.05);
            EXPECT_EQ(count(name), 0) << "early: " << name;
            seconds(0.1);
            EXPECT_EQ(count(name), 1) << "missing: " << name;
            now = at + 0.05;
        }
    }
}

// The first kill is due at 0, 1 and 3 seconds and the second, made at 2, at 2, 3 and 5. Both have
// a clip due at 3 seconds, and the older chain's LifeSaver is expected before the newer chain's
// WellDoneOfficer.
TEST_F(Sounds, TwoKillsWithinThreeSecondsPlayBothChainsInterleaved) {
    std::vector<uint64_t> seen;
    std::vector<std::string> started;
    // Notes each voice once by its id, as the same clip name comes up in both chains. The first
    // WellDoneOfficer begins during the unrecorded two seconds, but its 5 second clip is still
    // sounding when the loop first looks.
    auto record = [&] {
        for (auto& v : audio.voices())
            if (std::find(seen.begin(), seen.end(), v.id) == seen.end()) {
                seen.push_back(v.id);
                started.push_back(v.clip->name);
            }
    };
    sm.ONVillian_Kill();
    record();
    seconds(2);
    sm.ONVillian_Kill();
    // Six more seconds bring the total to 8, well past the last clip at 5.
    for (int i = 0; i < 60 * 6; ++i) {
        world.step(1.0f / 60);
        record();
    }
    EXPECT_EQ(started, (std::vector<std::string>{"Clap", "WellDoneOfficer", "Clap", "LifeSaver", "WellDoneOfficer",
                                                 "LifeSaver"}));
}

// The delay runs on game time: five seconds at time scale 0 use up none of it, so after the pause
// the arrest line still needs its full second.
TEST_F(Sounds, APauseHoldsTheRestOfAChain) {
    sm.Arrest();
    world.setTimeScale(0);
    seconds(5);
    EXPECT_EQ(count("UnderArrest"), 0);
    world.setTimeScale(1);
    seconds(1.05);
    EXPECT_EQ(count("UnderArrest"), 1);
}

TEST_F(Sounds, ARandomLineBecomesTheSourceClipChosenByTheWorldsRandom) {
    std::vector<eng::AudioClipPtr> lines{clip("a"), clip("b"), clip("c")};
    sm.soundClips = lines;
    sm.soundClips_Villian = {clip("v0"), clip("v1"), clip("v2"), clip("v3")};
    sm.DeathBoySound();  // a one-shot, which a random line does not cut

    for (int i = 0; i < 20; ++i) {
        // This is a copy of the world's generator, so drawing from it does not disturb the real
        // one, and both give the same index. The prediction holds only while a random line takes
        // exactly one draw, index(n) with n the length of its list.
        eng::Random predicted = world.random();
        // Even rounds use the list of three and odd rounds the list of four, so the two calls take
        // turns on the same source and the same generator.
        bool villain = i % 2;
        int n = villain ? 4 : 3;
        int index = predicted.index(n);
        villain ? sm.PlayRandomSound_Villian() : sm.PlayRandomSound();
        const auto& list = villain ? sm.soundClips_Villian : sm.soundClips;
        ASSERT_EQ(source.clip, list[size_t(index)]);
        EXPECT_TRUE(source.isPlaying());
        // A line starts from its beginning even when the same clip is drawn twice in a row.
        EXPECT_EQ(source.time(), 0);
    }
    int clipVoices =
        int(std::count_if(audio.voices().begin(), audio.voices().end(), [](auto& v) { return !v.oneShot; }));
    EXPECT_EQ(clipVoices, 1);  // each line replaced the one before
    EXPECT_EQ(oneShots(), std::vector<std::string>{"deathBoySound"});
}

TEST_F(Sounds, AListOfOneAlwaysPlaysItAndAnEmptyListWarnsAndPlaysNothing) {
    sm.soundClips = {clip("only")};
    for (int i = 0; i < 5; ++i) {
        sm.PlayRandomSound();
        EXPECT_EQ(source.clip->name, "only");
    }
    // Clears the source first, so that the empty voice list at the end can only mean the empty
    // clip list played nothing.
    source.stop();
    source.clip = nullptr;
    sm.soundClips_Villian.clear();
    sm.PlayRandomSound_Villian();
    EXPECT_EQ(warnings, std::vector<std::string>{"No sound clips assigned."});
    EXPECT_TRUE(audio.voices().empty());
}

TEST_F(Sounds, StopEndsTheClipAndTheOneShotsAndAnUnsetClipPlaysNothing) {
    sm.soundClips = {clip("line")};
    sm.PlayRandomSound();
    sm.ONVillian_Kill();
    // One voice is the random line on the source and the other is the one-shot Clap that opens the
    // kill chain.
    ASSERT_EQ(audio.voices().size(), 2u);
    sm.StopAudioSource();
    EXPECT_TRUE(audio.voices().empty());
    EXPECT_FALSE(source.isPlaying());

    // With no clip set, the arrest makes no sound at once, but it still queues its second line.
    sm.HandCuff = nullptr;
    sm.Arrest();
    EXPECT_TRUE(audio.voices().empty());
    // At 1.1 seconds both one second delays have run out, while the kill's LifeSaver, due at 3,
    // has not come yet.
    seconds(1.1);
    // Stopping cancels no chain: the praise of the kill above still comes, and the arrest line without its cuffs.
    EXPECT_EQ(oneShots(), (std::vector<std::string>{"WellDoneOfficer", "UnderArrest"}));
    EXPECT_EQ(world.hookErrors(), 0u);
}
