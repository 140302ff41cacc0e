// Day 5 at the bar: the briefing at the door, the four suspects asked one by one, each answer spoken and acted, and
// the report that names one of them. The fourth is the one; the answers and the briefing point to her.
#include <array>
#include <chrono>
#include <string_view>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kBriefing = 11s;
constexpr auto kAnswerAfter = 2.2s;  // the question's length
constexpr auto kAnswerDone = 3s;
constexpr int kGuilty = 4;

struct SuspectPlan {
    eng::AudioClipPtr GameManager::*answer;
    int GameManager::*mark;
    eng::Ref<eng::Object> GameManager::*markShown;
    // After the answer the suspect talks, then goes back to what they were doing.
    std::string_view talk, rest;
};

constexpr std::array<SuspectPlan, 4> kSuspects{{
    {&GameManager::S1reply, &GameManager::s1, &GameManager::inspected1, "Talking", "DrinkingMan"},
    {&GameManager::s2reply, &GameManager::s2, &GameManager::inspected2, "Talking", "Standing"},
    {&GameManager::s3reply, &GameManager::s3, &GameManager::inspected3, "Talking", "Dance"},
    {&GameManager::s4reply, &GameManager::s4, &GameManager::inspected4, "SitTalk", "Sit"},
}};

const SuspectPlan& planOf(int suspect) { return kSuspects[size_t(suspect - 1)]; }

void playClip(eng::AudioSource& source, const eng::AudioClipPtr& clip) {
    source.clip = clip;
    source.play();
}

}  // namespace

void GameManager::Day5_Music() {
    playClip(*Day5Talks, Day5Motive);
    MotivePanel_D5->setActive(true);
    after(kBriefing, &GameManager::LateStatement);
    PlayerCanvas->setEnabled(false);
    PlayerCanvas2->setEnabled(false);
}

void GameManager::LateStatement() {
    PlayerCanvas->setEnabled(true);
    MotivePanel_D5->setActive(false);
    MInspectButton->setActive(true);
}

void GameManager::D5_Suspect1Mic() { askSuspect(1); }
void GameManager::D5_Suspect2Mic() { askSuspect(2); }
void GameManager::D5_Suspect3Mic() { askSuspect(3); }
void GameManager::D5_Suspect4Mic() { askSuspect(4); }
void GameManager::Mic1Post() { suspectAnswers(1); }
void GameManager::Mic2Post() { suspectAnswers(2); }
void GameManager::Mic3Post() { suspectAnswers(3); }
void GameManager::Mic4Post() { suspectAnswers(4); }
void GameManager::Mic1PostL() { suspectDone(1); }
void GameManager::Mic2PostL() { suspectDone(2); }
void GameManager::Mic3PostL() { suspectDone(3); }
void GameManager::Mic4PostL() { suspectDone(4); }

// The button stays dead until the answer is over, so a second press cannot talk over it.
void GameManager::askSuspect(int suspect) {
    static constexpr std::array<void (GameManager::*)(), 4> answers{&GameManager::Mic1Post, &GameManager::Mic2Post,
                                                                    &GameManager::Mic3Post, &GameManager::Mic4Post};
    static constexpr std::array<void (GameManager::*)(), 4> done{&GameManager::Mic1PostL, &GameManager::Mic2PostL,
                                                                 &GameManager::Mic3PostL, &GameManager::Mic4PostL};
    eng::Ref<eng::Button>(D5Mic[size_t(suspect)]->get<eng::Button>())->interactable = false;
    playClip(*Day5Talks, PlayerAsk);
    after(kAnswerAfter, answers[size_t(suspect - 1)]);
    after(kAnswerDone, done[size_t(suspect - 1)]);
}

void GameManager::suspectAnswers(int suspect) { playClip(*Day5Talks, this->*planOf(suspect).answer); }

void GameManager::suspectDone(int suspect) {
    eng::Ref<eng::Button>(D5Mic[size_t(suspect)]->get<eng::Button>())->interactable = true;
    eng::Animator& figure = *Suspects_D5[size_t(suspect - 1)];
    figure.play(planOf(suspect).talk);
    figure.play(planOf(suspect).rest);
}

void GameManager::Day5_SPlayer() { markSuspect(1); }
void GameManager::Day5_SBartender() { markSuspect(2); }
void GameManager::Day5_SDancing() { markSuspect(3); }
void GameManager::Day5_STalking() { markSuspect(4); }

// One suspect marked at a time: a press on the marked one takes the mark off, a press on another moves it.
void GameManager::markSuspect(int suspect) {
    const SuspectPlan& pressed = planOf(suspect);
    if (this->*pressed.mark == 1) {
        (this->*pressed.markShown)->setActive(false);
        this->*pressed.mark = 0;
        settings().set(keys::Suspect, 0);
        D5_Submitter->setActive(false);
        return;
    }
    for (const SuspectPlan& other : kSuspects) {
        (this->*other.markShown)->setActive(&other == &pressed);
        this->*other.mark = &other == &pressed ? 1 : 0;
    }
    settings().set(keys::Suspect, suspect);
    D5_Submitter->setActive(true);
}

void GameManager::Submit_Day5_Report() {
    if (settings().get(keys::Suspect) == kGuilty)
        Mission_Success();
    else
        Mission_Failed();
}
