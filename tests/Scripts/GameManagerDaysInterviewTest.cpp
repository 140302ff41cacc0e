/*
 * Plays day 5's interview: the briefing, the questions to the four suspects, and the marking and
 * reporting of one of them. Interview brings a scene to the point where play begins, and the tests
 * then call the manager's handlers by suspect number. A question runs on the clock, while a mark
 * and the report act at once. At most one suspect is marked, and the report is won only with the
 * fourth.
 */
#include <array>

#include "GameManagerFixture.h"

namespace {

struct Interview : GameScene {
    GameManager& gm;
    Interview() : gm(begin()) {}
    // Day 5 has to be stored before Day_Selector reads it. The skip saves waiting out the opening
    // cut scene, and the OK closes the objective screen. The local g is used because the member gm
    // is bound only when this returns.
    GameManager& begin() {
        settings.set(keys::CDay, 5);
        GameManager& g = laterVisit();
        g.Day_Selector();
        g.SkipMission_Start();
        g.Objective_OK();
        return g;
    }
};

using Op = void (GameManager::*)();
constexpr std::array<Op, 4> kAsk{&GameManager::D5_Suspect1Mic, &GameManager::D5_Suspect2Mic,
                                 &GameManager::D5_Suspect3Mic, &GameManager::D5_Suspect4Mic};
constexpr std::array<Op, 4> kMark{&GameManager::Day5_SPlayer, &GameManager::Day5_SBartender,
                                  &GameManager::Day5_SDancing, &GameManager::Day5_STalking};

}  // namespace

TEST(GameManagerInterview, TheBriefingHoldsTheControlsThenOpensTheInterview) {
    Interview t;
    t.gm.Day5_Music();
    EXPECT_TRUE(t.on(t.gm.MotivePanel_D5));
    EXPECT_EQ(t.gm.Day5Talks->clip, t.gm.Day5Motive);
    EXPECT_FALSE(t.gm.PlayerCanvas->enabled());
    // Steps to 10.9 s and then 11.1 s, either side of the briefing's end.
    t.seconds(10.9);
    EXPECT_FALSE(t.on(t.gm.MInspectButton));
    t.seconds(0.2);
    EXPECT_TRUE(t.on(t.gm.MInspectButton));
    EXPECT_FALSE(t.on(t.gm.MotivePanel_D5));
    EXPECT_TRUE(t.gm.PlayerCanvas->enabled());
}

TEST(GameManagerInterview, EachSuspectAnswersAndActsAfterTheQuestion) {
    struct Case {
        int suspect;
        eng::AudioClipPtr GameManager::*answer;
        const char* rest;
    };
    const Case cases[] = {{1, &GameManager::S1reply, "DrinkingMan"},
                          {2, &GameManager::s2reply, "Standing"},
                          {3, &GameManager::s3reply, "Dance"},
                          {4, &GameManager::s4reply, "Sit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "suspect " << c.suspect);
        Interview t;
        // D5Mic is indexed by the suspect's own number, while kAsk and Suspects_D5 start at 0.
        eng::Button& question = *t.gm.D5Mic[size_t(c.suspect)]->get<eng::Button>();
        (t.gm.*kAsk[size_t(c.suspect - 1)])();
        EXPECT_FALSE(question.interactable);
        EXPECT_EQ(t.gm.Day5Talks->clip, t.gm.PlayerAsk);
        // At 2.15 s the question's clip is still set, and at 2.25 s the answer's is. By 3.05 s the
        // button can be pressed again.
        t.seconds(2.15);
        EXPECT_EQ(t.gm.Day5Talks->clip, t.gm.PlayerAsk);
        t.seconds(0.1);
        EXPECT_EQ(t.gm.Day5Talks->clip, t.gm.*c.answer);
        EXPECT_TRUE(t.gm.Day5Talks->isPlaying());
        EXPECT_FALSE(question.interactable);
        t.seconds(0.8);
        EXPECT_TRUE(question.interactable);
        EXPECT_EQ(t.gm.Suspects_D5[size_t(c.suspect - 1)]->currentState(), c.rest);
        // The others' buttons were never touched.
        for (size_t other = 1; other <= 4; ++other)
            if (int(other) != c.suspect) {
                EXPECT_TRUE(t.gm.D5Mic[other]->get<eng::Button>()->interactable);
            }
    }
}

TEST(GameManagerInterview, OneSuspectIsMarkedAtATimeAndTheFourthIsGuilty) {
    struct Case {
        const char* what;
        std::vector<int> presses;
        int marked;  // 0 for none
        bool won;
    };
    // Pressing the marked suspect again unmarks it, and pressing another moves the mark. So {4, 2}
    // ends with Suspect at 2 and the flags at 0, 1, 0, 0, and the report is lost.
    const Case cases[] = {
        {"the fourth", {4}, 4, true},
        {"the first", {1}, 1, false},
        {"the second", {2}, 2, false},
        {"the third", {3}, 3, false},
        {"a mark moved to the fourth", {1, 4}, 4, true},
        {"a mark moved off the fourth", {4, 2}, 2, false},
        {"the fourth marked and unmarked", {4, 4}, 0, false},
        {"unmarked, then marked again", {3, 3, 3}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Interview t;
        for (int suspect : c.presses) (t.gm.*kMark[size_t(suspect - 1)])();
        EXPECT_EQ(t.key(keys::Suspect), c.marked);
        const std::array<int, 4> flags{t.gm.s1, t.gm.s2, t.gm.s3, t.gm.s4};
        const std::array<eng::Ref<eng::Object>, 4> marks{t.gm.inspected1, t.gm.inspected2, t.gm.inspected3,
                                                         t.gm.inspected4};
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(flags[size_t(s - 1)], s == c.marked ? 1 : 0) << "suspect " << s;
            EXPECT_EQ(t.on(marks[size_t(s - 1)]), s == c.marked) << "suspect " << s;
        }
        // D5_Submitter shows only while someone is marked. The report is sent below even without a
        // mark, and then counts as lost.
        EXPECT_EQ(t.on(t.gm.D5_Submitter), c.marked != 0);

        t.gm.Submit_Day5_Report();
        EXPECT_EQ(t.on(t.gm.Success_Screen), c.won);
        EXPECT_EQ(t.on(t.gm.DeafeatCut), !c.won);
        EXPECT_EQ(t.key(keys::D5Completed), c.won ? 1 : 0);
    }
}
