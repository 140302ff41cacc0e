// Day 5 as the game scene lays it out: what is spoken matches what the captions show, the player's reach finds each
// suspect alone and asks the one it found, and the door zone lies ahead of where the day begins.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Content/gameplay/days/bar/BarLines.h"
#include "Content/scenes/GamePlay.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/WorldFixture.h"
#include "Scripts/missions/Day5_Trigger.h"
#include "Scripts/missions/GameManager.h"

using namespace eng;
namespace bar = game::gameplay::bar;

namespace {

const std::filesystem::path kRecipes = std::filesystem::path(__FILE__).parent_path() / "../../src/Content/sounds";

// Every line of the recipe files by clip name: the voice and the words.
std::map<std::string, std::string> spokenWords() {
    std::map<std::string, std::string> words;
    for (const auto& entry : std::filesystem::directory_iterator(kRecipes)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream row(line);
            std::string name, voice, rest;
            if (!(row >> name) || name[0] == '#') continue;
            row >> voice >> std::ws;
            std::getline(row, rest);
            words[name] = rest;
        }
    }
    return words;
}

class BarDay : public ::testing::Test, public WorldFixture {
protected:
    GameManager* gm = nullptr;
    void SetUp() override {
        AudioLibrary& library = world.system<AudioSystem>().library;
        for (const auto& [name, words] : spokenWords()) {
            auto clip = std::make_shared<AudioClip>();
            clip->name = name;
            library.add(clip);
        }
        game::buildGamePlay(world);
        gm = world.findAll<GameManager>(true).front();
    }
    template <class T>
    T* named(std::string_view name) {
        for (T* c : world.findAll<T>(true))
            if (c->object().name == name) return c;
        return nullptr;
    }
};

bool inside(const BoxCollider& box, Vec3 p) {
    const Vec3 local = box.transform().inverseTransformPoint(p) - box.center();
    const Vec3 half = box.size() * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

}  // namespace

TEST(BarLines, TheCaptionsSayWhatTheClipsSpeak) {
    const auto spoken = spokenWords();
    struct Line {
        std::string_view clip, caption;
    };
    const Line lines[] = {
        {bar::kQuestionClip, bar::kQuestion},     {bar::kAnswerClips[0], bar::kAnswers[0]},
        {bar::kAnswerClips[1], bar::kAnswers[1]}, {bar::kAnswerClips[2], bar::kAnswers[2]},
        {bar::kAnswerClips[3], bar::kAnswers[3]},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.clip);
        ASSERT_TRUE(spoken.count(std::string(l.clip))) << "no recipe";
        EXPECT_EQ(spoken.at(std::string(l.clip)), l.caption);
    }
    // The panel reads out the briefing first, then says what to do.
    ASSERT_TRUE(spoken.count(std::string(bar::kMotiveClip)));
    EXPECT_EQ(bar::kMotive.substr(0, spoken.at(std::string(bar::kMotiveClip)).size()),
              spoken.at(std::string(bar::kMotiveClip)));
}

// The player's reach tells the suspects by the tags of their zones, and shows the microphone at that place in its
// list; the controller asks the suspect of its own list's entry. Swapped tags or lists ask the wrong one.
TEST_F(BarDay, WalkingUpToASuspectShowsTheButtonThatAsksThatSuspectAndNoOtherReachOverlaps) {
    constexpr std::array<const char*, 4> kTags{"BlackGuy", "Bartender", "DanceGirl", "GirlMurder"};
    const auto& reach = *gm->MainPlayer->get<Day5_suspectScript>();
    ASSERT_EQ(reach.RequiredMic.size(), 4u);
    ASSERT_GE(gm->D5Mic.size(), 5u);
    ASSERT_EQ(gm->Suspects_D5.size(), 4u);
    const BoxCollider* room = named<BoxCollider>("BarRoomArea");
    ASSERT_TRUE(room);
    std::array<const SphereCollider*, 4> zones{};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(reach.RequiredMic[i].get(), gm->D5Mic[i + 1].get());
        Object& suspect = *gm->Suspects_D5[i]->object().parent();
        EXPECT_TRUE(inside(*room, suspect.transform().position() + Vec3(0, 1, 0))) << "stands outside the room";
        for (SphereCollider* s : world.findAll<SphereCollider>(true))
            if (s->object().parent() == &suspect && s->isTrigger()) zones[i] = s;
        ASSERT_TRUE(zones[i]);
        EXPECT_EQ(zones[i]->object().tag, kTags[i]);
    }
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < i; ++j) {
            const float apart = glm::distance(zones[i]->transform().position(), zones[j]->transform().position());
            EXPECT_GT(apart, zones[i]->radius() + zones[j]->radius()) << "suspects " << j + 1 << " and " << i + 1;
        }
}

// Each suspect can play what the interview tells them to after an answer.
TEST_F(BarDay, EverySuspectHasTheStatesOfTheirAnswer) {
    constexpr std::array<std::array<const char*, 2>, 4> kAfterAnswer{
        {{"Talking", "DrinkingMan"}, {"Talking", "Standing"}, {"Talking", "Dance"}, {"SitTalk", "Sit"}}};
    for (size_t i = 0; i < 4; ++i)
        for (const char* state : kAfterAnswer[i]) EXPECT_TRUE(gm->Suspects_D5[i]->hasState(state)) << i + 1 << state;
}

// The day begins facing the door, a few steps short of the zone that opens it: not inside it, which would start the
// briefing under the objective screen, and not past it.
TEST_F(BarDay, TheDayBeginsAFewStepsBeforeTheDoorZone) {
    const BoxCollider* zone = named<BoxCollider>("Day5_Trigger");
    ASSERT_TRUE(zone);
    const Transform& start = gm->Level5Pos->transform();
    EXPECT_FALSE(inside(*zone, start.position() + Vec3(0, 1, 0)));
    bool reached = false;
    for (float d = 0; d <= 4 && !reached; d += 0.25f)
        reached = inside(*zone, start.position() + start.forward() * d + Vec3(0, 1, 0));
    EXPECT_TRUE(reached);
}
