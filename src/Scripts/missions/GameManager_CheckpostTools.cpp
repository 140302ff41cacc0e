// What the player inspects a checkpost car with: the five-point checklist, the doors and the trunk, the sniffer dog
// of day 4, the talk with the passenger, and day 1's scanner alert. A press while no car is under inspection does
// nothing.
#include <array>
#include <chrono>
#include <string_view>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Transform.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

// A checklist point: its tick flag and its report key. Point 5, nothing found, clears the other four.
struct Point {
    int GameManager::*flag;
    eng::IntKey key;
};
constexpr std::array<Point, 5> kPoints{{
    {&GameManager::p1, keys::Drug},
    {&GameManager::p2, keys::PassPort},
    {&GameManager::p3, keys::DP},
    {&GameManager::p4, keys::Explosive},
    {&GameManager::p5, keys::Nothing},
}};
constexpr size_t kNothingFound = 4;

// Each car's own pieces, entry car - 1.
struct CarParts {
    eng::RefList<eng::Object> GameManager::*marks;  // the checklist's ticks, entry point - 1
    eng::Ref<eng::Object> GameManager::*talk;       // the talk with the passenger
    eng::Ref<eng::Animator> GameManager::*machine;
    std::string_view doorsOpen, doorsClose, trunkOpen, trunkClose;
    void (GameManager::*closeDoors)();
    void (GameManager::*closeTrunk)();
};
constexpr std::array<CarParts, 4> kCars{{
    {&GameManager::Pass1Checked, &GameManager::CivilCut1, &GameManager::Car1, "DoorsOpen", "DoorsClose", "TrunkOpen",
     "TrunkClose", &GameManager::Car1_DoorsClose, &GameManager::Car1_TrunkClose},
    {&GameManager::Pass2Checked, &GameManager::CivilCut2, &GameManager::Car2, "Car2Doorsopen", "Car2Doorsclose",
     "Car2trunkOpen", "Car2Trunkclose", &GameManager::Car2_DoorsClose, &GameManager::Car2_TrunkClose},
    {&GameManager::Pass3Checked, &GameManager::CivilCut3, &GameManager::Car3, "Car3DoorOpen", "Car3DoorsClose",
     "Car3Opentrunk", "Car3Closetrunk", &GameManager::Car3_DoorsClose, &GameManager::Car3_TrunkClose},
    {&GameManager::Pass4Checked, &GameManager::CivilCut4, &GameManager::Car4, "Car4DoorOpen", "Car4DoorClose",
     "Car4TrunkOpen", "Car4TrunkClose", &GameManager::Car4_DoorsClose, &GameManager::Car4TrunkClose},
}};

constexpr auto kOpenFor = 8s;
constexpr auto kDogSearch = 37s;
constexpr auto kFindingShown = 2s;
constexpr auto kTalk = 22s;
// Car 1's doors open partway through every talk. Once car 1 has gone its car is inactive, and the opening does nothing.
constexpr auto kTalkDoors = 10.7s;
constexpr auto kScannerAlert = 3s;

const CarParts* partsOf(int car) { return car >= 1 && car <= 4 ? &kCars[size_t(car - 1)] : nullptr; }

void showAll(const eng::RefList<eng::Object>& objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}

void playClip(eng::AudioSource& source, const eng::AudioClipPtr& clip) {
    source.clip = clip;
    source.play();
}

}  // namespace

void GameManager::point1_ticker() { tickPoint(1); }
void GameManager::point2_ticker() { tickPoint(2); }
void GameManager::point3_ticker() { tickPoint(3); }
void GameManager::point4_ticker() { tickPoint(4); }
void GameManager::point5_ticker() { tickPoint(5); }

void GameManager::tickPoint(int point) {
    const CarParts* car = partsOf(CurrentCar);
    if (!car) return;
    eng::Settings& s = settings();
    eng::RefList<eng::Object>& marks = this->*car->marks;
    const size_t index = size_t(point - 1);
    const Point& pressed = kPoints[index];
    int& flag = this->*pressed.flag;

    if (flag == 1) {
        // Unticking is silent, but for nothing-found on car 4.
        if (index == kNothingFound && CurrentCar == 4) playClip(*BookSound, Tick);
        marks[index]->setActive(false);
        flag = 0;
        s.set(pressed.key, 0);
        return;
    }

    playClip(*BookSound, Tick);
    if (index == kNothingFound) {
        showAll(marks, false);
        for (const Point& other : kPoints) {
            this->*other.flag = 0;
            s.set(other.key, 0);
        }
    } else {
        const Point& nothing = kPoints[kNothingFound];
        marks[kNothingFound]->setActive(false);
        this->*nothing.flag = 0;
        s.set(nothing.key, 0);
    }
    marks[index]->setActive(true);
    flag = 1;
    s.set(pressed.key, 1);
}

// The flags only: the marks and the report keys stay as they are.
void GameManager::PointsReset() { p1 = p2 = p3 = p4 = p5 = 0; }

void GameManager::Car1_DoorsOpen() { openDoorsOrTrunk(1, false); }
void GameManager::Car2_DoorsOpen() { openDoorsOrTrunk(2, false); }
void GameManager::Car3_DoorsOpen() { openDoorsOrTrunk(3, false); }
void GameManager::Car4_DoorsOpen() { openDoorsOrTrunk(4, false); }
void GameManager::Car1_TrunkOpen() { openDoorsOrTrunk(1, true); }
void GameManager::Car2_TrunkOpen() { openDoorsOrTrunk(2, true); }
void GameManager::Car3_TrunkOpen() { openDoorsOrTrunk(3, true); }
void GameManager::Car4_TrunkOpen() { openDoorsOrTrunk(4, true); }
void GameManager::Car1_DoorsClose() { closeDoorsOrTrunk(1, false); }
void GameManager::Car2_DoorsClose() { closeDoorsOrTrunk(2, false); }
void GameManager::Car3_DoorsClose() { closeDoorsOrTrunk(3, false); }
void GameManager::Car4_DoorsClose() { closeDoorsOrTrunk(4, false); }
void GameManager::Car1_TrunkClose() { closeDoorsOrTrunk(1, true); }
void GameManager::Car2_TrunkClose() { closeDoorsOrTrunk(2, true); }
void GameManager::Car3_TrunkClose() { closeDoorsOrTrunk(3, true); }
void GameManager::Car4TrunkClose() { closeDoorsOrTrunk(4, true); }

void GameManager::openDoorsOrTrunk(int car, bool trunk) {
    const CarParts& parts = kCars[size_t(car - 1)];
    carAnimator(car).play(trunk ? parts.trunkOpen : parts.doorsOpen);
    after(kOpenFor, trunk ? parts.closeTrunk : parts.closeDoors);
}

void GameManager::closeDoorsOrTrunk(int car, bool trunk) {
    const CarParts& parts = kCars[size_t(car - 1)];
    carAnimator(car).play(trunk ? parts.trunkClose : parts.doorsClose);
}

// Cars 1 to 3 open on the car standing at the checkpost; car 4's doors and trunk are its own state machine's.
eng::Animator& GameManager::carAnimator(int car) {
    if (car == 4) return *Car4;
    return *eng::Ref<eng::Animator>(SuspectCar[size_t(car - 1)]->get<eng::Animator>());
}

void GameManager::DogScan_Func() {
    PoliceModel->setActive(false);
    PoliceDog->setActive(false);
    DogCut->setActive(true);
    showAll(CutComponents, false);
    after(kDogSearch, &GameManager::DogScan_Stop);
}

void GameManager::DogScan_Stop() {
    PoliceModel->setActive(true);
    PoliceDog->setActive(true);
    DogCut->setActive(false);
    showAll(CutComponents, true);
    if (const auto finding = dogFinding()) finding->setActive(true);
    after(kFindingShown, &GameManager::LateStop);
}

void GameManager::LateStop() {
    if (const auto finding = dogFinding()) finding->setActive(false);
}

void GameManager::Speak() {
    const CarParts* car = partsOf(CurrentCar);
    if (!car) return;
    PoliceModel->setActive(false);
    (this->*car->machine)->setEnabled(false);
    (this->*car->talk)->setActive(true);
    after(kTalk, &GameManager::Speak_Later);
    after(kTalkDoors, &GameManager::Car1_DoorsOpen);
}

void GameManager::Speak_Later() {
    for (const CarParts& car : kCars) {
        (this->*car.talk)->setActive(false);
        (this->*car.machine)->setEnabled(true);
    }
    MainPlayer->transform().copyPose(CarCutPosition->transform());
    PoliceModel->setActive(true);
}

void GameManager::ScannerFound() {
    playClip(*EffectSound, Scanner);
    Scanner_Diag->setActive(true);
    after(kScannerAlert, &GameManager::LateScanner);
}

void GameManager::LateScanner() { Scanner_Diag->setActive(false); }
