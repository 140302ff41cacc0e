// The checkpost of days 1 and 4: the cars come one at a time, the player inspects each and sends a report, and the
// report is held against the day's answer key. A right report lets the car go and brings the next; a wrong one costs
// a fine and lets it go all the same, except on the last car, where it fails the day.
#include <array>
#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Ads/Managers/PlacementRule.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

using ObjectField = eng::Ref<eng::Object> GameManager::*;

// How each car comes up to the checkpost, entry car - 1.
struct CarArrival {
    ObjectField cut;         // the arrival's cut object
    std::string_view state;  // what it plays; car 1 hides the HUD instead
    eng::Seconds length;     // until the passport opens and the buttons come
    void (GameManager::*done)();
    ObjectField items;  // the buttons of this car, while the player stands by it
    ObjectField passport;
};

constexpr std::array<CarArrival, 4> kArrivals{{
    {&GameManager::Car1Cut, "", 8s, &GameManager::Car1_Item, &GameManager::Car1_Items, &GameManager::Passport1},
    {&GameManager::Carcut2, "GotoCheckpost", 5s, &GameManager::Car2_Item, &GameManager::Car2_Items,
     &GameManager::Passport2},
    {&GameManager::Car3Cut, "GotoCheckpost", 5s, &GameManager::Car3_Item, &GameManager::Car3_Items,
     &GameManager::PassPort3},
    {&GameManager::Car4Cut, "GotoCheckpost4", 5s, &GameManager::Car4_Item, &GameManager::Car4_Items,
     &GameManager::Passport4},
}};

// The report's five points, as bits, in the checklist's order.
enum Tick : unsigned { kDrug = 1, kPassPort = 2, kDP = 4, kExplosive = 8, kNothing = 16 };
constexpr std::array<eng::IntKey, 5> kReportKeys{keys::Drug, keys::PassPort, keys::DP, keys::Explosive, keys::Nothing};

enum class After { DepartureCut, NextCar, DayWon };

// The answer key. What is right for each car can be found by looking: the passport, the doors and trunk, the talk
// and, on day 4, the dog.
struct Answer {
    int day, car;
    unsigned report;      // the points that must be ticked; the others must not
    ObjectField dog;      // what the dog reports
    ObjectField line;     // the line once the report is accepted
    ObjectField leaving;  // the cut object that plays the departure, or none
    std::string_view leavingState;
    After after;
};

constexpr Answer kAnswers[] = {
    {1, 1, kPassPort, &GameManager::Nothing_Diag, &GameManager::Danger_Dialogue1, nullptr, "", After::DepartureCut},
    {1, 2, kNothing, &GameManager::Nothing_Diag, &GameManager::Clear_dialogue, &GameManager::Carcut2, "GoFromCheckpost",
     After::NextCar},
    {1, 3, kPassPort | kDP, &GameManager::Nothing_Diag, &GameManager::Danger_Dialogue3, &GameManager::Car3Cut,
     "GoFromCheckpost", After::DayWon},
    {4, 1, kDrug, &GameManager::DrugsFound, &GameManager::Day4_Dialogue1, nullptr, "", After::DepartureCut},
    {4, 2, kExplosive, &GameManager::ExplosiveFound, &GameManager::Day4_Dialogue2, &GameManager::Carcut2,
     "GoFromCheckpost", After::NextCar},
    {4, 3, kNothing, &GameManager::Nothing_Diag, &GameManager::Clear_dialogue, &GameManager::Car3Cut, "GoFromCheckpost",
     After::NextCar},
    {4, 4, kPassPort, &GameManager::Nothing_Diag, &GameManager::Day4_Dialogue4, &GameManager::Car4Cut,
     "GoFromCheckpost4", After::DayWon},
};

// What differs between the two checkpost days once a car is let go.
struct CheckpostDay {
    int day;
    eng::Seconds car1Leaving;          // car 1's departure cut, before car 2 comes
    std::array<ObjectField, 3> lines;  // the day's lines, hidden when a car has gone; the last may be none
};

constexpr CheckpostDay kCheckpostDays[] = {
    {1, 8s, {&GameManager::Danger_Dialogue1, &GameManager::Danger_Dialogue3, nullptr}},
    {4, 11s, {&GameManager::Day4_Dialogue1, &GameManager::Day4_Dialogue2, &GameManager::Day4_Dialogue4}},
};

constexpr int kFine = 20;
constexpr auto kPassportShut = 3s;  // car 2's arrival object goes then
constexpr auto kButtonsLinger = 1s;
constexpr auto kAcceptedFor = 2s;
constexpr auto kLineFor = 3s;

const Answer* answerFor(int day, int car) {
    for (const Answer& a : kAnswers)
        if (a.day == day && a.car == car) return &a;
    return nullptr;
}

const CheckpostDay* checkpostDay(int day) {
    for (const CheckpostDay& d : kCheckpostDays)
        if (d.day == day) return &d;
    return nullptr;
}

const CarArrival* arrivalOf(int car) { return car >= 1 && car <= 4 ? &kArrivals[size_t(car - 1)] : nullptr; }

// Every listed key reads exactly 1 and every other exactly 0.
bool reportMatches(const eng::Settings& s, unsigned report) {
    for (size_t i = 0; i < kReportKeys.size(); ++i)
        if (s.get(kReportKeys[i]) != ((report >> i) & 1u ? 1 : 0)) return false;
    return true;
}

void showAll(const eng::RefList<eng::Object>& objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}

void playClip(eng::AudioSource& source, const eng::AudioClipPtr& clip) {
    source.clip = clip;
    source.play();
}

eng::Animator& animatorOn(const eng::Ref<eng::Object>& o) { return *eng::Ref<eng::Animator>(o->get<eng::Animator>()); }

}  // namespace

void GameManager::Car1_Turn() { carTurn(1); }
void GameManager::Car2_Turn() { carTurn(2); }
void GameManager::Car3_Turn() { carTurn(3); }
void GameManager::Car4_Turn() { carTurn(4); }

void GameManager::carTurn(int car) {
    const CarArrival& arrival = *arrivalOf(car);
    CarNo = car;
    CarInspectStatus->text = std::to_string(CarNo);
    Prefs_Resetter();
    CurrentCar = car;
    const eng::Ref<eng::Object>& cut = this->*arrival.cut;
    cut->setActive(true);
    if (car == 1)
        showAll(CutComponents, false);
    else
        animatorOn(cut).play(arrival.state);
    after(arrival.length, &GameManager::PassPort_Open);
    after(arrival.length, arrival.done);
}

void GameManager::Prefs_Resetter() {
    p1 = p2 = p3 = p4 = p5 = 0;
    for (eng::IntKey tick : kReportKeys) settings().set(tick, 0);
}

void GameManager::Car1_Item() { carArrived(1); }
void GameManager::Car2_Item() { carArrived(2); }
void GameManager::Car3_Item() { carArrived(3); }
void GameManager::Car4_Item() { carArrived(4); }

void GameManager::carArrived(int car) {
    MainPlayer->transform().copyPose(CarCutPosition->transform());
    (this->*arrivalOf(car)->cut)->setActive(false);
    SuspectCar[size_t(car - 1)]->setActive(true);
    if (car == 1) {
        Player->setActive(true);
        showAll(CutComponents, true);
    }
    showAll(CheckerBTN, true);
    if (car == 1) {
        const int day = settings().get(keys::CDay);
        if (day == 1)
            Day1VCollider->setActive(true);
        else if (day == 4)
            Day4VCollider->setActive(true);
    }
    ShowButtons();
    // The dog stays on call for the rest of the day; the next day's start hides it.
    if (car == 1 && CurrentDay == 4) DogBT->setActive(true);
}

void GameManager::PassPort_Open() {
    PassOpenerBT->setActive(false);
    if (const CarArrival* arrival = arrivalOf(CurrentCar)) (this->*arrival->passport)->setActive(true);
    PlayerCanvas->setEnabled(false);
    ITEMS->setActive(false);
}

void GameManager::Close_Passports() {
    PassOpenerBT->setActive(true);
    for (const CarArrival& arrival : kArrivals) (this->*arrival.passport)->setActive(false);
    PlayerCanvas->setEnabled(true);
    ITEMS->setActive(true);
    after(kPassportShut, &GameManager::Late);
}

void GameManager::Late() { Carcut2->setActive(false); }

void GameManager::ShowButtons() {
    if (const CarArrival* arrival = arrivalOf(CurrentCar)) (this->*arrival->items)->setActive(true);
}

void GameManager::HideButtons() { after(kButtonsLinger, &GameManager::LateHide); }

// The car named when the wait ends, not when the player stepped away.
void GameManager::LateHide() {
    if (const CarArrival* arrival = arrivalOf(CurrentCar)) (this->*arrival->items)->setActive(false);
}

void GameManager::Send_Scan() {
    HideButtons();
    Close_Passports();
    if (const Answer* answer = answerFor(CurrentDay, CurrentCar)) {
        eng::Settings& s = settings();
        if (reportMatches(s, answer->report)) {
            Proceed_Next();
        } else if (answer->after == After::DayWon) {
            Mission_Failed();
        } else {
            // A fine never takes the balance below nothing: with less than the fine, nothing is taken.
            FailCar_Panel->setActive(true);
            if (s.get(keys::Coins) >= kFine) s.set(keys::Coins, s.get(keys::Coins) - kFine);
            UpdateCash();
        }
    }
    showAll(CheckerBTN, false);
}

void GameManager::Proceed_Next() {
    Close_Passports();
    Success_Dialogue->setActive(true);
    playClip(*EffectSound, Inspection);
    after(kAcceptedFor, &GameManager::Post_Success);
}

void GameManager::Post_Success() {
    const Answer* answer = answerFor(CurrentDay, CurrentCar);
    if (!answer) return;
    Success_Dialogue->setActive(false);
    (this->*answer->line)->setActive(true);
    // The car drives off in its departure object, which stands in for the car at the checkpost; the arrival switched
    // that object off, and a state played on an inactive object would never show.
    if (answer->leaving) {
        const eng::Ref<eng::Object>& leaving = this->*answer->leaving;
        SuspectCar[size_t(answer->car - 1)]->setActive(false);
        leaving->setActive(true);
        animatorOn(leaving).play(answer->leavingState);
    }
    after(kLineFor, &GameManager::End_Dialogues);
}

void GameManager::End_Dialogues() {
    Clear_dialogue->setActive(false);
    const Answer* answer = answerFor(CurrentDay, CurrentCar);
    const CheckpostDay* day = checkpostDay(CurrentDay);
    if (!answer || !day) return;

    SuspectCar[size_t(answer->car - 1)]->setActive(false);
    switch (answer->after) {
        case After::DepartureCut:
            Car1CutGo->setActive(true);
            showAll(CutComponents, false);
            after(day->car1Leaving, &GameManager::LateCar1_Check);
            break;
        case After::NextCar:
            carTurn(answer->car + 1);
            break;
        case After::DayWon:
            Mission_Success();
            DayPref_Saver();
            break;
    }
    for (ObjectField line : day->lines)
        if (line) (this->*line)->setActive(false);
}

void GameManager::LateCar1_Check() {
    Car1CutGo->setActive(false);
    showAll(CutComponents, true);
    Car2_Turn();
}

// The fined car is let go like an accepted one.
void GameManager::NextCar_NotFail() {
    FailCar_Panel->setActive(false);
    Proceed_Next();
    PlacementRule(settings(), keys::interPlacement_Others);
}

eng::Ref<eng::Object> GameManager::dogFinding() const {
    const Answer* answer = answerFor(CurrentDay, CurrentCar);
    return answer ? this->*answer->dog : eng::Ref<eng::Object>{};
}
