// The fine task on foot: three parked cars, each with a report form of three violations. The player may question a
// car's driver first; each report is held against the fine answer, a wrong one brings a complaint, and the count of
// complaints decides what follows: the warning call, the arrest, or with none the end of the task.
#include <array>
#include <chrono>
#include <string>

#include "Engine/audio/AudioSource.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

using ObjectField = eng::Ref<eng::Object> GameManager::*;
using MarksField = eng::RefList<eng::Object> GameManager::*;
using IntField = int GameManager::*;

// Violations 1..3, entry n - 1: the flag a report sets and the state of the ticker that sets it.
constexpr std::array<IntField, 3> kViolations{&GameManager::NoParking, &GameManager::WithoutPassport,
                                              &GameManager::NoNumberPlate};
constexpr std::array<IntField, 3> kTickerStates{&GameManager::CR1, &GameManager::CR2, &GameManager::CR3};
constexpr size_t kNothingTicked = 3;  // the mark that shows while no violation is ticked

// The fine answer, car - 1: one car stands under a no-parking sign, one is in order, one driver has no passport.
struct FineAnswer {
    ObjectField interactor;
    MarksField marks;
    std::array<int, 3> violations;  // what the flags must be, violation order
    eng::AudioClipPtr GameManager::*complaint;
    bool GameManager::*fined;
    eng::IntKey done;
};

constexpr std::array<FineAnswer, 3> kAnswers{{
    {&GameManager::EtronInteractor,
     &GameManager::ChallanReport1,
     {1, 0, 0},
     &GameManager::EtronComplain,
     &GameManager::EtronFined,
     keys::Etron_Done},
    {&GameManager::RangeInteractor,
     &GameManager::ChallanReport2,
     {0, 0, 0},
     &GameManager::RangeComplain,
     &GameManager::RangeFined,
     keys::Range_Done},
    {&GameManager::TurismoInteractor,
     &GameManager::ChallanReport3,
     {0, 1, 0},
     &GameManager::TurismoComplain,
     &GameManager::TurismoFined,
     keys::Turismo_Done},
}};

constexpr auto kQuestioningLength = 32s;
constexpr auto kTaskEndDelay = 5s;

const FineAnswer& answerOf(int car) { return kAnswers.at(size_t(car - 1)); }

void showAll(const eng::RefList<eng::Object>& objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}

void playClip(eng::AudioSource& source, const eng::AudioClipPtr& clip) {
    source.clip = clip;
    source.play();
}

// Each ticker and the form's clear-tick act on the report of `car`, 1..3.
void tick(GameManager& gm, int car, int violation) {
    const size_t n = size_t(violation - 1);
    int& state = gm.*kTickerStates[n];
    eng::RefList<eng::Object>& marks = gm.*answerOf(car).marks;
    if (state == 0) {
        playClip(*gm.BookSound, gm.Tick);
        marks[n]->setActive(true);
        state = 1;
        gm.*kViolations[n] = 1;
        marks[kNothingTicked]->setActive(false);
    } else if (state == 1) {
        playClip(*gm.BookSound, gm.Tick);
        marks[n]->setActive(false);
        state = 0;
        gm.*kViolations[n] = 0;
    }
}

// The form goes back to a fresh one, so what it shows is what will be judged.
void clearTicks(GameManager& gm, int car) {
    playClip(*gm.BookSound, gm.Tick);
    eng::RefList<eng::Object>& marks = gm.*answerOf(car).marks;
    for (size_t n = 0; n < kViolations.size(); ++n) {
        gm.*kViolations[n] = 0;
        gm.*kTickerStates[n] = 0;
        marks[n]->setActive(false);
    }
    marks[kNothingTicked]->setActive(true);
}

// A report leaves no ticker on: a state left at 1 would make the next car's first press untick what is not ticked.
void clearReport(GameManager& gm) {
    for (size_t n = 0; n < kViolations.size(); ++n) gm.*kViolations[n] = gm.*kTickerStates[n] = 0;
}

bool matches(const GameManager& gm, const FineAnswer& answer) {
    for (size_t n = 0; n < kViolations.size(); ++n)
        if (gm.*kViolations[n] != answer.violations[n]) return false;
    return true;
}

bool allFined(const GameManager& gm) {
    for (const FineAnswer& answer : kAnswers)
        if (!(gm.*answer.fined)) return false;
    return true;
}

void report(GameManager& gm, int car) {
    const FineAnswer& answer = answerOf(car);
    (gm.*answer.interactor)->setActive(false);
    if (!matches(gm, answer)) {
        gm.Wrong_Fine->setActive(true);
        ++gm.ComplainNo;
        gm.Complains->text = std::to_string(gm.ComplainNo);
        playClip(*gm.ComplainAudio, gm.*answer.complaint);
    } else {
        gm.Successful_Fine->setActive(true);
    }
    gm.*answer.fined = true;

    // One complaint on record keeps the task from ending: every later report rings the warning call again.
    if (gm.ComplainNo == 2)
        gm.CallforArrest();
    else if (gm.ComplainNo == 1)
        gm.Call_IG();
    else if (gm.ComplainNo == 0 && allFined(gm))
        gm.after(kTaskEndDelay, &GameManager::TaskEnd_Cut);

    clearReport(gm);
    gm.settings().set(answer.done, 1);
}

}  // namespace

// ComplainNo, the flags and the tickers are the visit's, not the run's.
void GameManager::Tsk4_PrefsReset() {
    for (const FineAnswer& answer : kAnswers) {
        this->*answer.fined = false;
        settings().set(answer.done, 0);
    }
}

void GameManager::Ask_Questions(int q) {
    T4A_Disable();
    CurrentChallan = q;
    Task4Cuts[size_t(q - 1)]->setActive(true);
    Designated_ChallanModels[size_t(q - 1)]->setActive(false);
    showAll(MainCharacter, false);
    MI->setEnabled(false);
    PlayerCanvas->setEnabled(false);
    PlayerCanvas2->setEnabled(false);
    after(kQuestioningLength, &GameManager::AfterMath_Questioning);
}

// The joystick's canvas comes back alone: the fine task is played on foot.
void GameManager::AfterMath_Questioning() {
    Task4Cuts[size_t(CurrentChallan - 1)]->setActive(false);
    Designated_ChallanModels[size_t(CurrentChallan - 1)]->setActive(true);
    showAll(MainCharacter, true);
    MI->setEnabled(true);
    PlayerCanvas->setEnabled(true);
    T4A_Enable();
}

void GameManager::ETron_Ticker1() { tick(*this, 1, 1); }
void GameManager::ETron_Ticker2() { tick(*this, 1, 2); }
void GameManager::ETron_Ticker3() { tick(*this, 1, 3); }
void GameManager::Range_Ticker1() { tick(*this, 2, 1); }
void GameManager::Range_Ticker2() { tick(*this, 2, 2); }
void GameManager::Range_Ticker3() { tick(*this, 2, 3); }
void GameManager::Turismo_Ticker1() { tick(*this, 3, 1); }
void GameManager::Turismo_Ticker2() { tick(*this, 3, 2); }
void GameManager::Turismo_Ticker3() { tick(*this, 3, 3); }

void GameManager::ETron_ClearTick() { clearTicks(*this, 1); }
void GameManager::Range_ClearTick() { clearTicks(*this, 2); }
void GameManager::Turismo_ClearTick() { clearTicks(*this, 3); }

void GameManager::EtronFine_Report() { report(*this, 1); }
void GameManager::RangeFine_Report() { report(*this, 2); }
void GameManager::TurismoFine_Report() { report(*this, 3); }

void GameManager::T4A_Enable() { showAll(T4_Arrows, true); }
void GameManager::T4A_Disable() { showAll(T4_Arrows, false); }
